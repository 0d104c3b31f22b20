#pragma once

namespace tilewander {

/// Gives a node a selected flag and a hook to show it.
class NodeSelected {
public:
    explicit NodeSelected(bool selected = false) : selected_(selected) {}
    virtual ~NodeSelected() = default;

    bool getSelected() const { return selected_; }
    void setSelected(bool selected) {
        if (selected == selected_)
            return;
        selected_ = selected;
        applySelectedStateChange();
    }

protected:
    virtual void applySelectedStateChange() { renderSelectedState(); }
    virtual void renderSelectedState() {}

private:
    bool selected_;
};

} // namespace tilewander
