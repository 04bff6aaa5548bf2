#pragma once

#include <functional>
#include <utility>

namespace ui {

// A control that the first frame does not show, built by `build` where it is first used, so
// that the start-up does not pay for it. Used as the control's pointer.
template <typename Control>
class OnFirstUse {
public:
    explicit OnFirstUse(std::function<Control*()> build) : build_(std::move(build)) {}

    Control* get() const {
        if (!control_) control_ = build_();
        return control_;
    }
    Control* operator->() const { return get(); }
    operator Control*() const { return get(); }  // NOLINT: used wherever the pointer is
    // Null while the control is not built; for work that an unbuilt control does not need.
    Control* ifBuilt() const { return control_; }

private:
    std::function<Control*()> build_;
    mutable Control* control_ = nullptr;
};

}  // namespace ui
