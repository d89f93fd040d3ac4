// Dialogs for tests: records every message and answers from a queue (OK when
// the queue is empty). `onShow` runs as a message is asked, so a test can look
// at the program's state at that moment.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "downloader/platform/dialogs.h"

namespace pelmora {

class FakeDialogs : public Dialogs {
 public:
  struct Asked {
    MessageKind kind;
    QString text;
    MessageButtons buttons;
  };

  MessageResult ShowMessage(MessageKind kind, const QString& text,
                            MessageButtons buttons) override {
    asked.push_back({kind, text, buttons});
    if (onShow) onShow(asked.back());
    if (answers.empty()) return MessageResult::kOk;
    const MessageResult answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<Asked> asked;
  std::deque<MessageResult> answers;
  std::function<void(const Asked&)> onShow;
};

}  // namespace pelmora
