#pragma once

namespace tilewander {

class Host;

/// The application: its launch, and its going to and coming from the background.
class GameApp {
public:
    /// Null until the renderer has started.
    static GameApp* sharedApplication();

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};

/// What a host calls whenever it has a new drawing surface. The first call launches the game; a later one
/// means that the graphics context was lost, and restores what lived in it. `host` must outlive the game.
void startRenderer(Host& host, int width, int height);

} // namespace tilewander
