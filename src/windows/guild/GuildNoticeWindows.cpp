/*
 * Shows a guild's notice and, in a second window, takes edits to it. Both windows only raise
 * events and leave the guild's data unchanged. InitGuildData has to run before the editor's
 * Confirm, because the guild id sent with it is 0 until then.
 */
#include "windows/guild/GuildNoticeWindows.h"

#include "data/settings/WordFilter.h"
#include "windows/guild/GuildInputFilter.h"

namespace Tolva {

TOLVA_COMPONENT(GuildNoticeWindow);
TOLVA_COMPONENT(GuildEditorNoticeWindow);

void GuildNoticeWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, GuildNoticeEvent::Close);
    RaiseOnClick(EnterBtn, GuildNoticeEvent::Close);
}

void GuildNoticeWindow::InitGuildData(const GuildData& data) {
    TitleLabel->SetText("标题");
    NoticeLabel->SetText(data.guildDetail);
}

void GuildEditorNoticeWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, GuildEditorNoticeEvent::Close);
    TitleEditBtn->SetOnClick(WhileAlive([this] { Toggle(TitleInput, titleOn_); }));
    NoticeEditBtn->SetOnClick(WhileAlive([this] { Toggle(NoticeInput, noticeOn_); }));
    for (const Ref<TextInput> field : {Ref<TextInput>(TitleInput), Ref<TextInput>(NoticeInput)}) {
        // Runs on every change and keeps spaces; forbidden words are masked only at Confirm. The
        // handler holds its own copy of `field`, since the loop variable is gone when it runs.
        field->SetOnChange(WhileAlive([field] { field->SetValue(FilterGuildText(field->GetValue(), false)); }));
        // Matches titleOn_ and noticeOn_, which start false, so the first Toggle of each field
        // turns typing on.
        field->SetEnabled(false);
    }
    EnterBtn->SetOnClick(WhileAlive([this] {
        Raise(GuildEditorNoticeEvent::Confirm, {.IDType = guildId_,
                                                .Desc = Global::ReplaceFilterFileds(TitleInput->GetValue()),
                                                .Text = Global::ReplaceFilterFileds(NoticeInput->GetValue())});
    }));
}

void GuildEditorNoticeWindow::InitGuildData(const GuildData& data) {
    guildId_ = data.guildID;
    NoticeInput->SetValue(data.guildDetail);
}

void GuildEditorNoticeWindow::Toggle(const Ref<TextInput>& field, bool& on) {
    on = !on;
    field->SetEnabled(on);
}

}  // namespace Tolva
