#pragma once

// The ids of the buttons every dialog has, which also name them (ControlName).
namespace DialogButtonId {
enum : int {
    Ok = 1,
    Cancel = 2,
    Help = 9,
};
}  // namespace DialogButtonId
