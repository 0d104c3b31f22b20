#pragma once

#include "Core/Event.h"
#include "Core/UserData.h"
#include "Scenes/PageBase.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace tilewander {

/// Counts the posts of one notification.
class Posts : public Object {
public:
    explicit Posts(Event::Name name) {
        Event::add(
            this, [this](int payload) { payloads.push_back(payload); }, name);
    }
    int count() const { return static_cast<int>(payloads.size()); }

    std::vector<int> payloads;
};

/// A new player on an empty page.
class OnAPage : public testing::Test {
protected:
    static constexpr float popupMotion = 0.6f;
    static constexpr Point outsidePopups{20, 20};

    OnAPage() {
        profile.readData();
        page = game.show(make<PageBase>(PageTag::Main));
    }

    /// Lets the dialog open, and presses its confirm button.
    void confirm() {
        game.run(popupMotion);
        game.tap("Button_14");
    }

    playtest::Driver game{{.launch = false}};
    UserData& profile = *UserData::getInstance();
    PageBase* page = nullptr;
};

} // namespace tilewander
