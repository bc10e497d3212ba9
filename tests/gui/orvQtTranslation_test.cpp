// Qt's own texts (the standard buttons of the boxes) follow the panel's language; a
// language whose catalogue the device lacks shows Qt's English texts, whatever was
// installed before it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <string>

#include "orvQtTranslation.h"
#include "support/orvqt_workdir.h"

namespace {

struct LanguageCase {
  const char* language;
  bool installed;
  const char* yes;
  const char* no;
};

TEST(orvQtTranslation, TheBoxButtonsSpeakTheChosenLanguage) {
  testApplication();
  TestSandbox sandbox;
  WorkingDirectory cwd(prepareOrvqtWorkDir(sandbox));
  for (const char* catalogue : {"qtbase_it.qm", "qt_it.qm"})
    std::remove((sandbox.root() + "/app/gui_langues/" + catalogue).c_str());

  const LanguageCase cases[] = {{"fr", true, "&Oui", "&Non"},
                                {"de", true, "&Ja", "&Nein"},
                                {"it", false, "&Yes", "&No"},
                                {"hu", true, "&Igen", "&Nem"}};
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(installQtTranslation(QString::fromLatin1(c.language)), c.installed);
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), c.yes);
    EXPECT_EQ(box.button(QMessageBox::No)->text().toStdString(), c.no);
  }
  installQtTranslation(QStringLiteral("en"));
}

// A language not in force read from its catalogues, as the language page's confirmation
// asks: the program's texts and Qt's buttons of that language, nothing installed; the
// source texts where a catalogue is missing.
TEST(orvQtTranslation, TextsOfALanguageNotInForce) {
  testApplication();
  TestSandbox sandbox;
  WorkingDirectory cwd(prepareOrvqtWorkDir(sandbox));
  for (const char* missing : {"qtbase_it.qm", "qt_it.qm", "orvQT_it.qm"})
    std::remove((sandbox.root() + "/app/gui_langues/" + missing).c_str());

  const struct {
    const char* language;
    const char* title;
    const char* cancel;
  } cases[] = {{"ru", "Смена языка", "Отмена"},
               {"en", "Language Change", "Cancel"},
               {"it", "Language Change", "Cancel"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const LanguageTexts texts(QString::fromLatin1(c.language));
    EXPECT_EQ(texts.program("Langue", "Language Change").toStdString(), c.title);
    EXPECT_EQ(texts.button(QMessageBox::Cancel).toStdString(), c.cancel);
    EXPECT_EQ(texts.button(QMessageBox::Ok).toStdString(), "OK");
  }
  // Nothing was put in force.
  EXPECT_EQ(QCoreApplication::translate("Langue", "Language Change").toStdString(), "Language Change");
  QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Cancel");
}

}  // namespace
