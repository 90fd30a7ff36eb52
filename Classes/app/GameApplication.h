#pragma once

// The game's application object: created once, on the first renderer initialisation, and kept
// until the process ends. It holds no state; its destruction shuts the audio service down.
class GameApplication {
  public:
    // The length of one frame of the game: the director's interval and every host's fixed step.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    GameApplication();
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Design area 480 x 800 stretched exactly onto the drawing area, 1/60 s frames, then the
    // loading screen.
    bool launch();
    // Frame loop stopped and music paused; the foreground restarts both and posts
    // "event_come_to_foreground" (a running battle then opens its pause panel).
    void enterBackground();
    void enterForeground();

    // The one instance, or null before the first renderer initialisation.
    static GameApplication* shared();

  private:
    static GameApplication* instance_;
};
