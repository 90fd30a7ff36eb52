/*
 * Gives each enemy and army pattern still without a painter a plain magenta 40 x 40 square;
 * painters for those patterns must be added before, since a later add would throw.
 */
#include "ContentList.h"
#include "art/Registry.h"
#include "art/Style.h"

namespace vx::content {
void addBosses(Registry& r) {
    for (std::span<const FrameSet> sets :
         {std::span<const FrameSet>(kEnemyFrames), std::span<const FrameSet>(kArmyFrames)}) {
        for (const FrameSet& s : sets) {
            if (r.find(s.pattern)) continue;
            r.add(s.pattern, [](int, int) {
                Image i(40, 40);
                Pen cr(i);
                setColor(cr, hex(0xFF00FF));
                cairo_paint(cr);
                return i;
            });
        }
    }
}
}  // namespace vx::content
