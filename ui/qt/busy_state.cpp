#include "ui/qt/busy_state.h"

#include <utility>

BusyState::Job::Job(BusyState& state, std::string what) : state_(state), previous_(std::move(state.what_)) {
    state_.what_ = std::move(what);
    if (++state_.depth_ == 1) emit state_.started();
}

BusyState::Job::~Job() {
    state_.what_ = std::move(previous_);
    if (--state_.depth_ == 0) emit state_.ended();
}
