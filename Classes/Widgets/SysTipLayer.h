#pragma once

#include "Widgets/PopupBaseLayer.h"

namespace tilewander {

/// A toast: one line of text that goes away after two seconds.
class SysTipLayer : public PopupBaseLayer {
public:
    static SysTipLayer* create(std::string_view layoutFile, std::string_view text) {
        return make<SysTipLayer>(layoutFile, text);
    }
    SysTipLayer(std::string_view layoutFile, std::string_view text);

    void setText(std::string_view text);
};

SysTipLayer* showToast(Node& parent, std::string_view text, int z = zOrder::tip);

} // namespace tilewander
