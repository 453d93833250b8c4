// A named command of a form (an action of an action list): buttons and keys run it, and the
// form keeps its logic in OnExecute.
#pragma once

#include <functional>
#include <string>

namespace plat {

class Action {
public:
    Action() = default;
    explicit Action(std::function<void()> onExecute, int tag = 0, std::string category = {})
        : OnExecute(std::move(onExecute)), Tag(tag), Category(std::move(category)) {}

    std::function<void()> OnExecute;
    int Tag = 0;
    std::string Category;
    std::string Name;
    bool Enabled = true;

    // Runs OnExecute when it is set and the action is enabled; true if it ran.
    bool Execute() {
        if (!Enabled || !OnExecute) return false;
        OnExecute();
        return true;
    }
};

}  // namespace plat
