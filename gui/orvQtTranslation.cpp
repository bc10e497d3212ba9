#include "orvQtTranslation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QString>

namespace {

// Qt's base texts, or the older catalogue of all its modules where only that one exists.
bool loadQtCatalogue(QTranslator& translator, const QString& language) {
  for (const char* catalogue : {"qtbase_", "qt_"}) {
    if (translator.load(QStringLiteral("gui_langues/%1%2.qm").arg(QLatin1String(catalogue), language)))
      return true;
  }
  return false;
}

// The standard buttons of the language page's confirmation as Qt 5 names them in its
// catalogues (context "QPlatformTheme").
struct ButtonSource {
  QMessageBox::StandardButton button;
  const char* source;
};
const ButtonSource kButtonSources[] = {{QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Cancel"}};

}  // namespace

bool installQtTranslation(const QString& language) {
  // One catalogue for the whole program, replaced on every language change.
  static QTranslator* qtTexts = new QTranslator;
  QCoreApplication::removeTranslator(qtTexts);
  if (loadQtCatalogue(*qtTexts, language)) {
    QCoreApplication::installTranslator(qtTexts);
    return true;
  }
  qDebug() << "no Qt translation for" << language;
  return false;
}

LanguageTexts::LanguageTexts(const QString& language) {
  programTexts_.load(QStringLiteral("gui_langues/orvQT_%1.qm").arg(language));
  loadQtCatalogue(qtTexts_, language);
}

QString LanguageTexts::program(const char* context, const char* source) const {
  const QString text = programTexts_.translate(context, source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString LanguageTexts::button(QMessageBox::StandardButton button) const {
  for (const ButtonSource& b : kButtonSources) {
    if (b.button != button) continue;
    const QString text = qtTexts_.translate("QPlatformTheme", b.source);
    return text.isEmpty() ? QString::fromLatin1(b.source) : text;
  }
  return QString();
}
