// The guild's notice, and its editor. No screen opens them yet; the controller knows what they raise.
#pragma once

#include "core/ui/UserControl.h"
#include "net/records/GuildRecords.h"

namespace Tolva {

enum class GuildNoticeEvent { Close = 0, Edit = 1 };

class GuildNoticeWindow final : public UserControl {
public:
    void InitGuildData(const GuildData& data);

private:
    void InitializeComponent() override;

    Control<Label> TitleLabel{this, "NoticeTitleLabel"};
    Control<Label> NoticeLabel{this, "NoticeLabel"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> EnterBtn{this, "EnterBtn"};
};

// Confirm: IDType the guild, Text the notice and Desc its title, both with forbidden words masked.
enum class GuildEditorNoticeEvent { Close = 0, Confirm = 1 };

class GuildEditorNoticeWindow final : public UserControl {
public:
    void InitGuildData(const GuildData& data);

private:
    void InitializeComponent() override;
    // Each field takes typing only while its edit button is on.
    void Toggle(const Ref<TextInput>& field, bool& on);

    Control<TextInput> TitleInput{this, "TitleInput"};
    Control<TextInput> NoticeInput{this, "NoticeInput"};
    Control<Button> TitleEditBtn{this, "TitleEditBtn"};
    Control<Button> NoticeEditBtn{this, "NoticeEditBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> EnterBtn{this, "EnterBtn"};
    int guildId_ = 0;
    bool titleOn_ = false;
    bool noticeOn_ = false;
};

}  // namespace Tolva
