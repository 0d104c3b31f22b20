#pragma once

namespace tilewander {

/// The two saved sound settings. Those who play or change a sound apply them.
class GameRecord {
public:
    static GameRecord* sharedGame();

    bool isMusicEnabled() const;
    void setMusicEnabled(bool enabled);
    bool isMusicEffectEnable() const;
    void setMusicEffectEnabled(bool enabled);

private:
    GameRecord();
};

} // namespace tilewander
