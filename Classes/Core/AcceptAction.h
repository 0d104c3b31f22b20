#pragma once

namespace tilewander {

/// The input that the tutorial allows; the payload of "changeAcceptAction".
enum class AcceptAction { Any, Tap, SwipeLeft, SwipeRight, SwipeUp, SwipeDown };

constexpr bool allows(AcceptAction accepted, AcceptAction input) {
    return accepted == AcceptAction::Any || accepted == input;
}

} // namespace tilewander
