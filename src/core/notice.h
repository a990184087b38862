#pragma once
// Notices that only inform: one "HINWEIS" with an "&Ok" button, after which the run goes on as before.
#include <QString>
#include <QStringList>

namespace numaris::core {

// Shows `lines`; changes no run flag (ContinueFlag, BreakFlag, AnswerFlag) and keeps the caller's
// message lines.
void ShowNotice(const QStringList& lines);
// The notice that `function` cannot be used in this version: a window not built yet.
void ShowNotAvailable(const QString& function);

}  // namespace numaris::core
