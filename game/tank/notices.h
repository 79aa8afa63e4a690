// The notice boxes' texts, for what shows a notice's words elsewhere (a
// button's tip repeats the notice its refusal gave, beside the button).
#pragma once

#include <string_view>

namespace bt {

struct NoticeText {
    std::string_view line1;
    std::string_view line2;  // empty for a one-line notice
};

// The text of the notice kind `kind`; both lines empty for a kind that is no notice.
NoticeText notice_text(std::string_view kind);

}  // namespace bt
