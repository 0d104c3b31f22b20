/*
 * Ties the sliding switches of a layout to the saved sound settings. Each switch is a row of data
 * with its widget number, its knob and the functions that read, write and apply its setting, and
 * one routine wires any such row. A click saves the flipped setting at once, while the pictures
 * and the sound follow when the knob has finished its slide.
 */
#include "Widgets/SoundSwitches.h"

#include "Core/GameRecord.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "engine/action/Actions.h"

namespace tilewander {
namespace {

constexpr float slideTime = 0.2f;

struct SoundSwitch {
    int number; ///< It ends the names of the switch's widgets.
    std::string_view knob;
    bool (GameRecord::*get)() const;
    void (GameRecord::*set)(bool);
    void (*apply)(bool on);

    bool isOn() const { return (GameRecord::sharedGame()->*get)(); }
    void flip() const { (GameRecord::sharedGame()->*set)(!isOn()); }
};

void refreshMusicStatus(bool on) {
    if (on)
        MusicEngine::sharedEngine()->playBackGroundMusic();
    else
        MusicEngine::sharedEngine()->stopBackGroundMusic();
}

// The flag goes unused, but the signature has to match `SoundSwitch::apply`.
void refreshMusicEffectStatus(bool) {
    MusicEngine::sharedEngine()->applyEffectsSetting();
}

void showState(ui::Widget& layout, const SoundSwitch& setting) {
    const bool on = setting.isOn();
    layout.setVisibleOf(Lang::format("on_%d", setting.number), on);
    layout.setVisibleOf(Lang::format("off_%d", setting.number), !on);
    layout.setVisibleOf(Lang::format("offBottomBorder_%d", setting.number), !on);
}

void wire(ui::Widget& layout, const SoundSwitch& setting) {
    auto* track = layout.find(Lang::format("onBottomBorder_%d", setting.number));
    auto* knob = layout.find(setting.knob);
    // The knob must still stand at its on place here, since both places are measured from it: on a
    // track 80 wide, off is 40 further right.
    const Point onPlace = knob->getPosition();
    const Point offPlace = onPlace + Point{track->getContentSize().width / 2, 0};
    knob->setPosition(setting.isOn() ? onPlace : offPlace);
    showState(layout, setting);

    track->setTouchEnabled(true);
    // The handler copies the row, which is a temporary of the caller, but refers to the layout,
    // which must therefore outlive it.
    track->onClick([=, &layout] {
        setting.flip();
        // A click during a slide also drops that slide's pending call, so only the last state is
        // shown and applied.
        knob->stopAllActions();
        knob->runAction(sequence(moveTo(slideTime, setting.isOn() ? onPlace : offPlace), call([=, &layout] {
                                     showState(layout, setting);
                                     setting.apply(setting.isOn());
                                 })));
    });
}

} // namespace

void wireSoundSwitches(ui::Widget& layout) {
    wire(layout,
         {1, "musicPanel", &GameRecord::isMusicEnabled, &GameRecord::setMusicEnabled, refreshMusicStatus});
    wire(layout, {2, "musicEffectPanel", &GameRecord::isMusicEffectEnable, &GameRecord::setMusicEffectEnabled,
                  refreshMusicEffectStatus});
}

} // namespace tilewander
