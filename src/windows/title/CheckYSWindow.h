// Asks for consent to the terms of use and the privacy policy, three boxes and one for all of them.
#pragma once

#include <array>

#include "core/ui/UserControl.h"

namespace Tolva {

// Sent to the owner, which closes this window or opens the text asked for.
enum class ConsentEvent { Close = 0, TermsOfUse = 1, Privacy = 2 };

// Keeps no flags of its own for the boxes; the active state of the mark nodes holds the answer.
class CheckYSWindow final : public UserControl {
public:
    // Looks at the shared mark alone, so OnBox and OnAll must keep it true to the three boxes.
    bool AllTicked() const { return SelectAllObj->IsActiveSelf(); }

private:
    void InitializeComponent() override;
    void OnBox(size_t index);
    void OnAll();
    void OnOk();
    void SetOkLook(bool ready);

    // The order must match marks_, because OnBox uses one index for both arrays.
    std::array<Control<Button>, 3> boxes_{Control<Button>(this, "OnClickSelectBtn"),
                                          Control<Button>(this, "OnClickSelectBtn1"),
                                          Control<Button>(this, "OnClickSelectBtn2")};
    std::array<Control<Node>, 3> marks_{Control<Node>(this, "SelectObj"), Control<Node>(this, "SelectObj1"),
                                        Control<Node>(this, "SelectObj2")};
    Control<Button> OnClickSelectAllBtn{this, "OnClickSelectAllBtn"};
    Control<Node> SelectAllObj{this, "SelectAllObj"};
    Control<Button> OnOKBtn{this, "OnOKBtn"};
    // The same node as OnOKBtn, reached as a sprite to change its look.
    Control<Sprite> OkSprite{this, "OnOKBtn"};
    Control<Button> Btn01{this, "Btn01"};
    Control<Button> Btn02{this, "Btn02"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
