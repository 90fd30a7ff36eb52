#pragma once

namespace pilot {

// A flight runs in a forked copy of the process, and a copy keeps only the thread that forked: a
// worker the game left running would be missing in the child, and a lock it held would stay held
// there for ever. This ends the game's own background threads (the profile writer, the picture
// decoders), which start again in whichever process needs them next, and returns how many threads
// still run beside the calling one; the caller forks only when that is 0.
int stopThreadsBeforeFork();

}  // namespace pilot
