// The one channel through which a window, row, widget or the board reports to whoever made it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"

namespace Tolva {

struct DPSelectedItemEventArgs {
    int ID = 0;  // By convention 0 closes and 1 confirms.
    int IDType = 0;
    int GoodsID = 0;
    std::string Desc;
    float Process = 0;
    std::string Text;
    bool isTrue = false;
    std::any obj;
    std::any obj1;
    std::function<void()> Callback;  // How the reporter wants to go on once the owner has done its part.

    // The id as the reporter's own enumeration:  switch (args.As<ClearEvent>())
    template <class Event>
    Event As() const {
        return static_cast<Event>(ID);
    }
};

using DPSelectedItemEventHandler = std::function<void(Ref<Object> sender, const DPSelectedItemEventArgs&)>;

// Mixed into an Object.
class Reporter {
public:
    // The owner's one handler; assigning replaces it.
    DPSelectedItemEventHandler DPSelectedItem;

    // Sets a handler that needs no sender and is skipped once `owner` is gone.
    void ReportTo(Ref<Object> owner, std::function<void(const DPSelectedItemEventArgs&)> handler);

    // Runs the handler, if there is one, to its end:  Raise(ShopEvent::Buy, {.GoodsID = id});
    void Raise(const DPSelectedItemEventArgs& args);
    template <class Event>
        requires std::is_enum_v<Event>
    void Raise(Event event, DPSelectedItemEventArgs args = {}) {
        args.ID = static_cast<int>(event);
        Raise(args);
    }

protected:
    virtual ~Reporter() = default;
};

// For reporters that have nothing else to say.
enum class WindowEvent { Close = 0, Confirm = 1 };

}  // namespace Tolva
