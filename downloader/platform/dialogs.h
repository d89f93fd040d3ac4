// Message dialogs. Every message of the downloader goes through this one
// interface, so tests can answer it. The look is a task dialog's: the
// application title as the main text, the message below it, the caption
// "エラー" or "情報" by kind, and OK or OK and キャンセル.
#pragma once

#include <QString>

class QWidget;

namespace pelmora {

enum class MessageKind { kError, kInformation };
enum class MessageButtons { kOk, kOkCancel };
enum class MessageResult { kOk, kCancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MessageResult ShowMessage(MessageKind kind, const QString& text,
                                    MessageButtons buttons = MessageButtons::kOk) = 0;
};

// Modal QMessageBox dialogs over `parent` (which may be null).
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  MessageResult ShowMessage(MessageKind kind, const QString& text, MessageButtons buttons) override;

 private:
  QWidget* parent_;
};

}  // namespace pelmora
