#pragma once

namespace tilewander {

/// Gives a node an enabled flag and a hook to show it.
class NodeEnabled {
public:
    explicit NodeEnabled(bool enabled = true) : enabled_(enabled) {}
    virtual ~NodeEnabled() = default;

    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        if (enabled == enabled_)
            return;
        enabled_ = enabled;
        applyEnabledStateChange();
    }

protected:
    virtual void applyEnabledStateChange() { renderEnabledState(); }
    virtual void renderEnabledState() {}

private:
    bool enabled_;
};

} // namespace tilewander
