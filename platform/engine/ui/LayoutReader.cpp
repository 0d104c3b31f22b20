/*
 * Turns a parsed layout document into a tree of widgets with action tracks. `makeWidget` picks a
 * factory by the entry's kind, which reads what is peculiar to that kind; `readWidget` then
 * applies the common properties and recurses into the children. Tracks come last, because they
 * look up their widgets by name in the finished tree and take missing values from them.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"

#include <json/value.h>

#include <stdexcept>

namespace engine::ui {
namespace {

constexpr float farthest = 100'000;
constexpr float largestFont = 200;
constexpr float widestOutline = 20;

// Whatever does not fit throws, here or in the JSON library, and is caught in `readLayout`.
void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

float number(const Json::Value& value, float fallback = 0, float least = -farthest, float most = farthest) {
    // JsonCpp gives null for a missing member, so leaving a value out and writing null both mean
    // the fallback, which is not checked against the range.
    if (value.isNull())
        return fallback;
    const double read = value.asDouble();
    // Checked before the narrowing to float, so a huge value is refused and not converted.
    require(read >= least && read <= most, "a number is out of range");
    return static_cast<float>(read);
}

float length(const Json::Value& value) {
    // The last argument is the lower limit, so a negative length is refused.
    return number(value, 0, 0);
}

int whole(const Json::Value& value, int fallback = 0) {
    return value.isNull() ? fallback : value.asInt();
}

bool flag(const Json::Value& value, bool fallback = false) {
    return value.isNull() ? fallback : value.asBool();
}

Point point(const Json::Value& value, Point fallback = {}) {
    // Elements of a missing array are null too, so each coordinate falls back by itself: [5] with
    // the fallback (1, 1) reads as (5, 1).
    return {number(value[0], fallback.x), number(value[1], fallback.y)};
}

Color color(const Json::Value& value) {
    const auto channel = [&](int i) {
        // A missing channel is full, so an entry without a colour gets opaque white, and three
        // channels make an opaque colour.
        return static_cast<std::uint8_t>(number(value[i], opaque, 0, opaque));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

template <class Alignment>
Alignment alignment(const Json::Value& value) {
    // The file's numbers follow the order of the enumerators: 2 is Right for one type and Bottom
    // for the other. Reordering either enum would change existing layouts. A fraction is cut off,
    // so 1.9 reads as 1.
    return static_cast<Alignment>(static_cast<int>(number(value, 0, 0, 2)));
}

template <class T>
T* makePanel(const Json::Value& entry) {
    auto* panel = make<T>();
    // Without the key the panel keeps its own default, which may differ between the types made
    // here.
    panel->setClippingEnabled(flag(entry["clip"], panel->isClippingEnabled()));
    if (entry.isMember("fill"))
        panel->setBackgroundColor(color(entry["fill"]));
    return panel;
}

ScrollView* makeScrollView(const Json::Value& entry) {
    auto* view = makePanel<ScrollView>(entry);
    view->setInnerHeight(length(entry["inner"]));
    view->setBounceEnabled(flag(entry["bounce"]));
    return view;
}

template <class T>
T* makeImage(const Json::Value& entry) {
    auto* image = make<T>();
    image->setPicture(entry["picture"].asString());
    image->setFlipX(flag(entry["flip"]));
    // The edges are listed as left, top, right, bottom.
    if (const Json::Value& edges = entry["slice"]; !edges.isNull())
        image->setBorders({length(edges[0]), length(edges[1]), length(edges[2]), length(edges[3])});
    return image;
}

LoadingBar* makeBar(const Json::Value& entry) {
    auto* bar = makeImage<LoadingBar>(entry);
    bar->setPercent(whole(entry["percent"], bar->getPercent()));
    return bar;
}

Label* makeLabel(const Json::Value& entry) {
    auto* label = make<Label>();
    if (entry.isMember("font"))
        label->setFontSize(number(entry["font"], 1, 1, largestFont));
    label->setAlignment(alignment<TextAlign>(entry["align"]), alignment<VerticalAlign>(entry["valign"]));
    if (entry.isMember("outline"))
        label->setOutline(color(entry["outline"]), number(entry["outline_width"], 2, 0, widestOutline));
    label->setText(entry["text"].asString());
    return label;
}

GlyphLabel* makeGlyphLabel(const Json::Value& entry) {
    auto* label = make<GlyphLabel>();
    label->setStrip(entry["picture"].asString(), whole(entry["glyphs"]));
    label->setText(entry["text"].asString());
    return label;
}

Widget* makeWidget(const Json::Value& entry) {
    const std::string kind = entry["kind"].asString();
    if (kind == "panel")
        return makePanel<Panel>(entry);
    if (kind == "scroll")
        return makeScrollView(entry);
    if (kind == "image")
        return makeImage<ImageView>(entry);
    if (kind == "button")
        return makeImage<Button>(entry);
    if (kind == "bar")
        return makeBar(entry);
    if (kind == "label")
        return makeLabel(entry);
    // This is the last kind left, so the check also refuses an entry without a kind.
    require(kind == "digits", "a widget is of no known kind");
    return makeGlyphLabel(entry);
}

/// The box that a widget's children are placed in, in their own coordinates.
Rect childArea(const Widget& widget) {
    // Children of a scroll view are placed in its inner height, not in the height of its visible
    // window.
    if (const auto* view = dynamic_cast<const ScrollView*>(&widget))
        return {{}, {view->getContentSize().width, view->getInnerHeight()}};
    return widget.getContentRect();
}

Point pointOf(const Rect& box, Point share) {
    return box.origin + Point{share.x * box.size.width, share.y * box.size.height};
}

void readShape(Widget& widget, const Json::Value& entry, const Rect& area) {
    // A given size wins over a margin. With neither, the widget keeps the size it already has,
    // such as that of its picture or text.
    if (const Json::Value& size = entry["size"]; !size.isNull())
        widget.setContentSize({length(size[0]), length(size[1])});
    else if (entry.isMember("margin")) {
        const Point margin = point(entry["margin"]);
        // The margin is kept free on both sides: a width of 200 with a margin of 15 leaves 170.
        // Margins too big for the area give 0, not a negative size.
        widget.setContentSize(
            {std::max(0.f, area.size.width - 2 * margin.x), std::max(0.f, area.size.height - 2 * margin.y)});
    }
    widget.setAnchorPoint(point(entry["anchor"], widget.getAnchorPoint()));
    const Point scale = point(entry["scale"], {1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(number(entry["rotation"]));

    Point position = point(entry["at"]);
    if (entry.isMember("from")) {
        // With `from`, `at` becomes an offset from a point of the parent's area: (0.5, 1) in an
        // area of 200 by 100 is (100, 100).
        position += pointOf(area, point(entry["from"]));
        if (dynamic_cast<Panel*>(&widget))
            position -= widget.getBoundingBox().centre();
    }
    widget.setPosition(position);
}

void readWidget(Widget& widget, const Json::Value& entry, const Rect& area) {
    // Must come before the children, whose area is derived from this widget's size.
    readShape(widget, entry, area);
    widget.setName(entry["name"].asString());
    widget.setTag(whole(entry["tag"], Node::noTag));
    widget.setZOrder(whole(entry["z"]));
    widget.setVisible(flag(entry["visible"], true));
    widget.setOpacity(whole(entry["opacity"], opaque));
    widget.setColor(color(entry["color"]));
    // Falls back to what the constructor chose, so a button stays touchable without the key.
    widget.setTouchEnabled(flag(entry["touch"], widget.isTouchEnabled()));
    widget.setDragSurface(flag(entry["drag"]));
    if (entry.isMember("cascade"))
        widget.setCascadeOpacity(flag(entry["cascade"]));

    for (const Json::Value& childEntry : entry["children"]) {
        Widget* child = makeWidget(childEntry);
        readWidget(*child, childEntry, childArea(widget));
        widget.addChild(child);
    }
}

Layout::Track readTrack(const Layout& layout, const Json::Value& entry) {
    Node* widget = layout.findDescendant(entry["widget"].asString());
    require(widget != nullptr, "an action moves a widget that is not there");
    Layout::Track track{entry["action"].asString(), widget, {}};
    for (const Json::Value& pose : entry["poses"]) {
        // A pose may not precede the one before it, so no tween gets a negative duration. Without
        // a time it shares the previous one.
        const float earliest = track.poses.empty() ? 0 : track.poses.back().time;
        // The offset is relative to where the layout put the widget: (100, 50) with an offset of
        // [10, 0] gives (110, 50). Scale and rotation are absolute and default to the widget's
        // own, while a missing opacity means full.
        track.poses.push_back({.time = number(pose["time"], earliest, earliest),
                               .easeRate = number(pose["ease"], 1, 0.1f, 10),
                               .position = widget->getPosition() + point(pose["offset"]),
                               .scale = number(pose["scale"], widget->getScale()),
                               .rotation = number(pose["rotation"], widget->getRotation()),
                               .opacity = number(pose["opacity"], opaque, 0, opaque)});
    }
    return track;
}

} // namespace

Layout* readLayout(const Json::Value& document, std::string_view file) {
    try {
        require(document.isObject(), "it is not an object");
        auto* layout = makePanel<Layout>(document);
        // The root has no parent area, so a margin would give it a size of 0.
        readWidget(*layout, document, {});
        for (const Json::Value& track : document["tracks"])
            layout->addTrack(readTrack(*layout, track));
        return layout;
    } catch (const std::exception& error) {
        log::fault("Malformed layout \"{}\": {}", file, error.what());
        return nullptr;
    }
}

} // namespace engine::ui
