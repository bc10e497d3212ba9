#include "Journal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QTimer>

#include <deque>
#include <string>

#include "BusyNotice.h"
#include "ORV_fileManip.h"
#include "offGuiThread.h"
#include "orvLineFile.h"
#include "ui_Journal.h"
#include "wideScrollBars.h"
#include "wrappedListLines.h"

namespace {

struct EventName {
  int code;
  const char* name;  // source text of context "LogConversion"
};

// Searched from the first row; the translations give the readable names.
const EventName kKeys[] = {
    {0, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_FIRST_SERVICE")},
    {1, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ACQ")},
    {2, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_LEARN")},
    {3, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_VOLTAGE_SHUTDOWN")},
    {4, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ORV_START")},
    {5, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_LOAD_USB")},
    {6, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_LOAD_NETWORK")},
    {100, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ALARM_TYPE1")},
    {101, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ALARM_TYPE2")},
    {102, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ALARM_TYPE3")},
    {103, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ALARM_CUVE_LOW_LEVEL")},
    {104, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_PT100_TEXT")},
    {105, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_PT100_TENT")},
    {106, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_PT100_TSOR")},
    {107, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_PT100_TASP")},
    {108, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_PT100_SRLIQ")},
    {109, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_JAUGE_CONTRAINTE")},
    {110, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_PRESSION_HP")},
    {111, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_PRESSION_BP")},
    {112, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_COM_CARTE_MESURE")},
    {113, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_DEFAUT_COM_DEBITMETRE")},
    {114, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_RESTART_COM")},
    {200, QT_TRANSLATE_NOOP("LogConversion", "LOG_INFO")},
    {201, QT_TRANSLATE_NOOP("LogConversion", "LOG_ERROR")},
    {202, QT_TRANSLATE_NOOP("LogConversion", "LOG_MESUREMENT")},
    {203, QT_TRANSLATE_NOOP("LogConversion", "LOG_MISCELLANEAOUS")},
    {1007, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_MIN_HP")},
    {1015, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_CONTACT_NF_NO")},
    {1017, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_ETAT_BPADAP")},
    {1019, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_ETAT_HPFLOT")},
    {1026, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_REGLAGE_SENALARM3")},
    {1029, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_FLAG_ALARM3")},
    {2000, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_DIAM_TUBELIQ")},
    {2001, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_TYPE_MONTAGE_DEBIT")},
    {2002, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_ECART_DEBIT")},
    {2006, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_ETAL_PT100_SOUS_REFROID")},
    {3001, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_GR_CLIENT")},
    {3002, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_TYPE_MAGASIN")},
    {3003, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_CODE_3")},
    {3006, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MODIF_CODE_CONTRAT")},
    {4000, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_CONSULT_COURBES")},
    {4001, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_CONSULT_JOURNAL")},
    {5000, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ACTION_WRITE_CONFIG")},
    {5001, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ACTION_REARMEMENT")},
    {5002, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ACTION_REAPP")},
    {5003, QT_TRANSLATE_NOOP("LogConversion", "E_EVT_ACTION_SEND")},
};

// Codes that more than one fault raises, told apart by the first text the core writes with
// them: the pass's alarm of a mass it cannot know beside the card's own, and the end of each.
// The card's 109 ("POIDS INVALIDE", "HORS JAUGE") and 106 ("TEMPERATURE INVALIDE") keep the
// code's name, and so does an end of 109 or 106 in the older form ("MESURE VALIDE"), which
// does not tell which fault ended.
struct CauseName {
  int code;
  const char* text;  // the line's first text ("PAS DE LIQUIDE" then the refrigerant's name)
  const char* name;  // source text of context "LogConversion"
};
const CauseName kCauses[] = {
    {109, "RESERVOIR NON CONFIGURE",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_RESERVOIR_NON_CONFIGURE")},
    {109, "RESERVOIR CONFIGURE",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_FIN_RESERVOIR_NON_CONFIGURE")},
    {109, "POIDS VALIDE",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_FIN_JAUGE_CONTRAINTE")},
    {106, "PAS DE LIQUIDE",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_PAS_DE_LIQUIDE")},
    {106, "LIQUIDE PRESENT",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_FIN_PAS_DE_LIQUIDE")},
    {106, "TEMPERATURE VALIDE",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_FIN_PT100_TSOR")},
    {124, "MARCHE INCONNUE",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_MARCHE_INCONNUE")},
    // ENERGIE module 0's own 124 ends "Reconnecte via WATCHDOG": this is the pass's.
    {124, "MESURE VALIDE",
     QT_TRANSLATE_NOOP("LogConversion", "E_EVT_FIN_MARCHE_INCONNUE")},
};

QString logName(int code) {
  for (const EventName& key : kKeys)
    if (key.code == code) return QCoreApplication::translate("LogConversion", key.name);
  return QStringLiteral("Event%1").arg(code);
}

QString causeName(int code, const QString& text) {
  for (const CauseName& cause : kCauses) {
    if (cause.code != code) continue;
    const QLatin1String known(cause.text);
    const bool liquid = known == QLatin1String("PAS DE LIQUIDE");
    if (text == known || (liquid && text.startsWith(known + QLatin1Char(' '))))
      return QCoreApplication::translate("LogConversion", cause.name);
  }
  return logName(code);
}

// A step of the update script that failed at a boot, as the start after it journals it:
// "201;orv_update PATH;status 1, try 1/3;FAILED;", tried again at the next boot, or, at its
// last try, "...;status 1, try 3/3, kept for a technician;GIVEN UP;" (or "fwloader ADDRESS
// PATH"). Said in the page's language with what comes next; empty for a line of another form.
QString updateStepFailure(const QStringList& fields) {
  if (fields.size() < 6 || fields[2] != QLatin1String("201")) return QString();
  const bool givenUp = fields[5] == QLatin1String("GIVEN UP");
  if (!givenUp && fields[5] != QLatin1String("FAILED")) return QString();
  static const QRegularExpression kCommand(
      QStringLiteral("^(orv_update|fwloader ([0-9]{1,4})) /\\S*/([^/ ]+)$"));
  static const QRegularExpression kWhy(QStringLiteral(
      "^(?:status ([0-9]{1,4})|not run to its end), try ([0-9]{1,4})/([0-9]{1,4})"
      "(, kept for a technician)?$"));
  const QRegularExpressionMatch command = kCommand.match(fields[3]);
  const QRegularExpressionMatch why = kWhy.match(fields[4]);
  if (!command.hasMatch() || !why.hasMatch()) return QString();
  // Kept for a technician when given up; a failed step is tried again only below its last try.
  const bool kept = !why.captured(4).isEmpty();
  if (kept != givenUp || (!givenUp && why.captured(2).toInt() >= why.captured(3).toInt()))
    return QString();
  const bool install = command.captured(2).isEmpty();
  const QString file = command.captured(3);
  QString text;
  if (givenUp)
    text = install ? Journal::tr("Mise à jour du programme abandonnée : %1").arg(file)
                   : Journal::tr("Mise à jour du module à l'adresse %1 abandonnée : %2")
                         .arg(command.captured(2), file);
  else
    text = install ? Journal::tr("Mise à jour du programme échouée : %1").arg(file)
                   : Journal::tr("Mise à jour du module à l'adresse %1 échouée : %2")
                         .arg(command.captured(2), file);
  text += QLatin1Char('\n');
  text += why.captured(1).isEmpty()
              ? Journal::tr("Essai %1 sur %2 : interrompu avant la fin.")
                    .arg(why.captured(2), why.captured(3))
              : Journal::tr("Essai %1 sur %2 : code d'erreur %3.")
                    .arg(why.captured(2), why.captured(3), why.captured(1));
  text += QLatin1Char('\n');
  // The start after the boot writes the script again with the step, for the next boot.
  if (!givenUp) return text + Journal::tr("L'appareil réessaiera à son prochain démarrage.");
  // What the device itself offers: a program archive is taken again from the server (a new
  // script, its tries counted anew) once a receive pass saw it gone from there, never while
  // the server keeps it; action 11 flashes the firmware files kept on the device.
  text += install ? Journal::tr("L'archive reste sur l'appareil. Pour réessayer : la retirer avec "
                                "son .sha256 du dossier programme du serveur, attendre une "
                                "réception de l'appareil, puis les y déposer de nouveau.")
                  : Journal::tr("Le fichier reste sur l'appareil. Pour réessayer : action 11 "
                                "dans actions.xml du serveur, ou déposer de nouveau l'archive "
                                "du module sur le serveur.");
  return text;
}

// The server's refusal of the device's account, as the exchange thread journals it once per
// episode: "201;SERVEUR ADDRESS;account NAME;LOGIN REFUSED;". Said in the page's language
// with what the device does meanwhile; empty for a line of another form.
QString accountRefusal(const QStringList& fields) {
  if (fields.size() < 6 || fields[2] != QLatin1String("201") ||
      fields[5] != QLatin1String("LOGIN REFUSED"))
    return QString();
  static const QRegularExpression kServer(QStringLiteral("^SERVEUR (\\S+)$"));
  static const QRegularExpression kAccount(QStringLiteral("^account (\\S+)$"));
  const QRegularExpressionMatch server = kServer.match(fields[3]);
  const QRegularExpressionMatch account = kAccount.match(fields[4]);
  if (!server.hasMatch() || !account.hasMatch()) return QString();
  return Journal::tr("Le serveur %1 a refusé le compte de l'appareil (%2).")
             .arg(server.captured(1), account.captured(1)) +
         QLatin1Char('\n') +
         Journal::tr("Les envois attendent sur l'appareil, qui réessaie à chaque échange. "
                     "Vérifier sur le serveur que ce compte existe et y est admis.");
}

// Pixels an entry is measured narrower than it is drawn: a line that the font's rounding
// would take just past the edge is given its room.
constexpr int kWrapSlack = 4;

// The entries of the journal's last lines, oldest first.
QStringList readEntries() {
  LineFile in(ORV_fileManip::kJournalPath);
  std::deque<std::string> lines;
  for (std::string line; in.next(&line);) {
    lines.push_back(std::move(line));
    if (lines.size() > static_cast<size_t>(Journal::kShownLines)) lines.pop_front();
  }
  QStringList entries;
  for (const std::string& line : lines) {
    const QString entry = Journal::entryOf(QString::fromUtf8(line.data(), int(line.size())));
    if (!entry.isEmpty()) entries << entry;
  }
  return entries;
}

}  // namespace

Journal::Journal(QWidget* parent)
    : cConfigurationWidget(parent),
      ui(new Ui::Journal),
      fillTimer(new QTimer(this)),
      layoutWatch(new QTimer(this)) {
  ui->setupUi(this);
  setWideScrollBars(ui->textEdit, this);
  // Each entry whole, over as many lines as it takes: nothing to scroll sideways.
  ui->textEdit->setWordWrap(true);
  ui->textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui->textEdit->setAlternatingRowColors(true);  // where an entry of several lines ends
  wrapListLines(ui->textEdit, kWrapSlack);
  // A thousand wrapped entries are measured a hundred at a time, the event loop turning
  // between: the notice stays up until the last one is placed and shown.
  ui->textEdit->setLayoutMode(QListView::Batched);
  ui->textEdit->setBatchSize(kLayoutBatch);
  layoutWatch->setObjectName(QStringLiteral("layoutWatch"));
  layoutWatch->setInterval(kLayoutWatchMs);
  connect(layoutWatch, &QTimer::timeout, this, &Journal::showEndOnceLaidOut);

  fillTimer->setObjectName(QStringLiteral("fillTimer"));
  fillTimer->setSingleShot(true);
  fillTimer->setInterval(kFillDelayMs);
  connect(fillTimer, &QTimer::timeout, this, &Journal::OnTimerShow);
}

Journal::~Journal() = default;

QString Journal::GetLogString(int code) { return logName(code); }

QString Journal::entryOf(const QString& line) {
  // date;time;code;first value;second value;origin;
  const QStringList fields = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
  if (fields.size() < 3) return QString();
  QString said = updateStepFailure(fields);
  if (said.isEmpty()) said = accountRefusal(fields);
  if (!said.isEmpty()) return QStringLiteral("%1 %2 : %3").arg(fields[0], fields[1], said);
  bool isNumber = false;
  const int code = fields[2].toInt(&isNumber, 10);
  // A code that is not a number is shown as it stands rather than named after code 0.
  const QString name = !isNumber              ? QStringLiteral("Event") + fields[2]
                       : fields.size() > 3 ? causeName(code, fields[3])
                                           : logName(code);
  QString entry = QStringLiteral("%1 %2 : %3").arg(fields[0], fields[1], name);
  if (fields.size() > 4 && (!fields[3].isEmpty() || !fields[4].isEmpty()))
    entry += QStringLiteral(" : '%1' -> '%2'").arg(fields[3], fields[4]);
  if (fields.size() > 5 && !fields[5].isEmpty()) entry += QStringLiteral(" : '%1'").arg(fields[5]);
  return entry;
}

void Journal::showEvent(QShowEvent* e) {
  // Shown empty at once, filled half a second later.
  ui->textEdit->clear();
  cConfigurationWidget::showEvent(e);
  fillTimer->start();
}

void Journal::OnTimerShow() {
  // The journal may be long and the flash slow: read in a thread of its own, the notice up.
  BusyNotice::showOver(this, tr("Lecture du journal en cours..."));
  const int read = ++reads;
  runOffGuiThread(this, readEntries, [this, read](const QStringList& entries) {
    if (read != reads) return;
    fill(entries);
  });
}

void Journal::fill(const QStringList& entries) {
  ui->textEdit->clear();
  ui->textEdit->addItems(entries);
  // Places the first batch; the list's own timer places the others.
  ui->textEdit->scrollToBottom();
  layoutWatch->start();
  showEndOnceLaidOut();
}

void Journal::showEndOnceLaidOut() {
  QListWidget* list = ui->textEdit;
  // An entry not placed yet has no rectangle.
  const int last = list->count() - 1;
  if (last >= 0 && !list->visualItemRect(list->item(last)).isValid()) return;
  layoutWatch->stop();
  list->scrollToBottom();
  BusyNotice::hideOver(this);
}

void Journal::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
  cConfigurationWidget::changeEvent(e);
}

void Journal::on_Esc_clicked() { emit esc_Journal(); }
