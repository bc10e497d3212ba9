// Qt's own texts (the standard buttons of the boxes: "Yes", "No", "Cancel", ...) in the
// panel's language: Qt's catalogues are delivered beside the program's in gui_langues/.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTranslator>

// Installs Qt's catalogue of `language` in place of the one a previous call installed.
// Without a catalogue for it, Qt's English texts show. Returns whether one was installed.
bool installQtTranslation(const QString& language);

// The texts of a language that is not in force, read from its catalogues without
// installing them (which would turn every screen to it): the language page asks for its
// confirmation in the language chosen, box buttons included.
class LanguageTexts {
 public:
  explicit LanguageTexts(const QString& language);

  // `source` of the program's `context` in the language; `source` itself where its
  // catalogue has none.
  QString program(const char* context, const char* source) const;
  // The text of a standard button in the language, as Qt shows it once the language is in
  // force; Qt's English without Qt's catalogue of the language.
  QString button(QMessageBox::StandardButton button) const;

 private:
  QTranslator programTexts_;
  QTranslator qtTexts_;
};
