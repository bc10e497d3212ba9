// The journal viewer: the last 1000 lines of the journal, each with its event name (an alarm
// of a code that several faults raise named by its cause), read in a thread of its own half
// a second after the page shows; a missing file gives an empty list; a failed or given-up
// install said whole in the page's language.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QElapsedTimer>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Journal.h"
#include "support/busy_notice.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/text_fits.h"

namespace {

// The page in the window's stack on the 640x480 panel, as the menu opens it.
struct Viewer {
  Viewer() {
    panel.resize(640, 480);
    panel.addWidget(&page);
    list = page.findChild<QListWidget*>(QStringLiteral("textEdit"));
  }
  // Shows the page and runs the fill its timer would run: the journal is read in a thread
  // of its own under a notice, which goes once the list shows its end.
  void showAndFill(const char* waitShot = nullptr) {
    panel.show();
    EXPECT_EQ(list->count(), 0);  // shown empty first
    auto* timer = page.findChild<QTimer*>(QStringLiteral("fillTimer"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 500);
    timer->stop();
    fill(waitShot);
  }
  // `waitShot`: the picture of the page while it reads.
  void fill(const char* waitShot = nullptr) {
    page.OnTimerShow();
    ASSERT_NE(visibleNotice(&page), nullptr);
    if (waitShot) saveScreen(&panel, waitShot);
    EXPECT_TRUE(noticeGone(&page));
    EXPECT_TRUE(offGuiWorkEnded());
  }
  std::string item(int row) { return list->item(row)->text().toStdString(); }
  QApplication& app = testApplication();
  TestSandbox box;
  QStackedWidget panel;
  Journal& page = *new Journal(&panel);
  QListWidget* list;
};

TEST(Journal, ShowsTheLastThousandLinesScrolledToTheEnd) {
  Viewer v;
  std::string journal;
  for (int i = 1; i <= 1000; ++i)
    journal +=
        "01/03/2015;08:00:" + std::to_string(i % 60) + ";4;line " + std::to_string(i) + ";;ORV;\n";
  journal += "05/03/2015;14:02:11;5002;;;ORV;\n";
  v.box.write("/home/ORV/journal.log", journal);
  v.showAndFill("Journal-reading");
  ASSERT_EQ(v.list->count(), 1000);
  EXPECT_EQ(v.item(0), "01/03/2015 08:00:2 : E_EVT_ORV_START : 'line 2' -> '' : 'ORV'");
  EXPECT_EQ(v.item(999), "05/03/2015 14:02:11 : E_EVT_ACTION_REAPP : 'ORV'");
  QScrollBar* bar = v.list->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(v.list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(bar->sizeHint().width(), 40);  // wide enough for a finger
  EXPECT_EQ(v.list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  saveScreen(&v.page, "Journal-end");
}

// Two reads overlapping (the fill asked again before the first read's answer came back, as
// when the page is shown again): the earlier answer, the journal's older lines, is never
// shown, not even for a moment, and the notice stays up until the later one fills the list.
TEST(Journal, AnAnswerALaterReadOvertookIsNeverShown) {
  Viewer v;
  v.panel.show();
  v.page.findChild<QTimer*>(QStringLiteral("fillTimer"))->stop();
  // The rows the list held after each fill.
  std::vector<int> filled;
  QObject::connect(v.list->model(), &QAbstractItemModel::rowsInserted,
                   [&] { filled.push_back(v.list->count()); });
  v.box.write("/home/ORV/journal.log", "05/03/2015;14:02:11;4;older;;ORV;\n");
  v.page.OnTimerShow();
  // The first answer waits in the event queue, which does not turn here, while the journal
  // grows and the second read runs.
  QElapsedTimer waited;
  waited.start();
  while (offgui::unfinished() > 0 && waited.elapsed() < timeBound(30000))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(offgui::unfinished(), 0);
  v.box.write("/home/ORV/journal.log",
              "05/03/2015;14:02:11;4;older;;ORV;\n05/03/2015;14:03:00;4;newer;;ORV;\n");
  v.page.OnTimerShow();
  EXPECT_TRUE(offGuiWorkEnded());
  EXPECT_TRUE(noticeGone(&v.page));
  ASSERT_EQ(v.list->count(), 2);
  EXPECT_EQ(v.item(1), "05/03/2015 14:03:00 : E_EVT_ORV_START : 'newer' -> '' : 'ORV'");
  EXPECT_EQ(filled, std::vector<int>{2}) << "the earlier answer was shown";
}

TEST(Journal, EntriesFromTheLineFields) {
  Viewer v;
  const struct {
    const char* line;
    const char* entry;  // nullptr: not shown
  } cases[] = {
      {"05/03/2015;14:02:11;5004;;;ORV;", "05/03/2015 14:02:11 : Event5004 : 'ORV'"},
      {"05/03/2015;14:02:11;abc;;;ORV;", "05/03/2015 14:02:11 : Eventabc : 'ORV'"},
      {"05/03/2015;14:02:11;4;;;;", "05/03/2015 14:02:11 : E_EVT_ORV_START"},
      {"05/03/2015;14:02:11;1;;b;NET;", "05/03/2015 14:02:11 : E_EVT_ACQ : '' -> 'b' : 'NET'"},
      {"05/03/2015;14:02:11;1;100;Yes leak;ORV;",
       "05/03/2015 14:02:11 : E_EVT_ACQ : '100' -> 'Yes leak' : 'ORV'"},
      {"05/03/2015;14:02:11;4001;SENSORS ERROR;ERREUR: sondes ou carte mesure;DEBUG;",
       "05/03/2015 14:02:11 : E_EVT_CONSULT_JOURNAL : 'SENSORS ERROR' -> 'ERREUR: sondes ou "
       "carte mesure' : 'DEBUG'"},
      {"05/03/2015;14:02:11;113", "05/03/2015 14:02:11 : E_EVT_DEFAUT_COM_DEBITMETRE"},
      {"05/03/2015;14:02:11;128;;;TECH;", "05/03/2015 14:02:11 : Event128 : 'TECH'"},
      // Codes that several faults raise: named by the cause the first text gives.
      {"05/03/2015;14:02:11;109;RESERVOIR NON CONFIGURE;T;;",
       "05/03/2015 14:02:11 : E_EVT_RESERVOIR_NON_CONFIGURE : 'RESERVOIR NON CONFIGURE' -> 'T'"},
      {"05/03/2015;14:02:11;109;RESERVOIR CONFIGURE;OK;;",
       "05/03/2015 14:02:11 : E_EVT_FIN_RESERVOIR_NON_CONFIGURE : 'RESERVOIR CONFIGURE' -> 'OK'"},
      {"05/03/2015;14:02:11;109;POIDS INVALIDE;0;;",
       "05/03/2015 14:02:11 : E_EVT_DEFAUT_JAUGE_CONTRAINTE : 'POIDS INVALIDE' -> '0'"},
      {"05/03/2015;14:02:11;109;HORS JAUGE;91234;;",
       "05/03/2015 14:02:11 : E_EVT_DEFAUT_JAUGE_CONTRAINTE : 'HORS JAUGE' -> '91234'"},
      {"05/03/2015;14:02:11;109;POIDS VALIDE;OK;;",
       "05/03/2015 14:02:11 : E_EVT_FIN_JAUGE_CONTRAINTE : 'POIDS VALIDE' -> 'OK'"},
      {"05/03/2015;14:02:11;106;PAS DE LIQUIDE R404A;-51.0;;",
       "05/03/2015 14:02:11 : E_EVT_PAS_DE_LIQUIDE : 'PAS DE LIQUIDE R404A' -> '-51.0'"},
      {"05/03/2015;14:02:11;106;PAS DE LIQUIDE ;-51.0;;",
       "05/03/2015 14:02:11 : E_EVT_PAS_DE_LIQUIDE : 'PAS DE LIQUIDE ' -> '-51.0'"},
      {"05/03/2015;14:02:11;106;PAS DE LIQUIDEX;-51.0;;",
       "05/03/2015 14:02:11 : E_EVT_DEFAUT_PT100_TSOR : 'PAS DE LIQUIDEX' -> '-51.0'"},
      {"05/03/2015;14:02:11;106;LIQUIDE PRESENT;OK;;",
       "05/03/2015 14:02:11 : E_EVT_FIN_PAS_DE_LIQUIDE : 'LIQUIDE PRESENT' -> 'OK'"},
      {"05/03/2015;14:02:11;106;TEMPERATURE INVALIDE;0;;",
       "05/03/2015 14:02:11 : E_EVT_DEFAUT_PT100_TSOR : 'TEMPERATURE INVALIDE' -> '0'"},
      {"05/03/2015;14:02:11;106;TEMPERATURE VALIDE;OK;;",
       "05/03/2015 14:02:11 : E_EVT_FIN_PT100_TSOR : 'TEMPERATURE VALIDE' -> 'OK'"},
      {"05/03/2015;14:02:11;124;MARCHE INCONNUE;-4;;",
       "05/03/2015 14:02:11 : E_EVT_MARCHE_INCONNUE : 'MARCHE INCONNUE' -> '-4'"},
      {"05/03/2015;14:02:11;124;MESURE VALIDE;OK;;",
       "05/03/2015 14:02:11 : E_EVT_FIN_MARCHE_INCONNUE : 'MESURE VALIDE' -> 'OK'"},
      {"05/03/2015;14:02:11;124;0;-4;;", "05/03/2015 14:02:11 : Event124 : '0' -> '-4'"},
      // Older journals: an end that does not tell which fault ended keeps the code's name.
      {"05/03/2015;14:02:11;109;MESURE VALIDE;OK;;",
       "05/03/2015 14:02:11 : E_EVT_DEFAUT_JAUGE_CONTRAINTE : 'MESURE VALIDE' -> 'OK'"},
      {"05/03/2015;14:02:11;110;MESURE VALIDE;OK;;",
       "05/03/2015 14:02:11 : E_EVT_DEFAUT_PRESSION_HP : 'MESURE VALIDE' -> 'OK'"},
      // A given-up install: said, not its raw fields; another form stays as it is.
      {"05/03/2015;14:02:11;201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, "
       "try 3/3, kept for a technician;GIVEN UP;",
       "05/03/2015 14:02:11 : Mise à jour du programme abandonnée : ORV_100500.tar.gz\n"
       "Essai 3 sur 3 : code d'erreur 1.\nL'archive reste sur l'appareil. Pour réessayer : la "
       "retirer avec son .sha256 du dossier programme du serveur, attendre une réception de "
       "l'appareil, puis les y déposer de nouveau."},
      {"05/03/2015;14:02:11;201;fwloader 7 /home/ORV/firmware/module_ENERGIE.v10.01.hex;not run "
       "to its end, try 3/3, kept for a technician;GIVEN UP;",
       "05/03/2015 14:02:11 : Mise à jour du module à l'adresse 7 abandonnée : "
       "module_ENERGIE.v10.01.hex\nEssai 3 sur 3 : interrompu avant la fin.\nLe fichier reste "
       "sur l'appareil. Pour réessayer : action 11 dans actions.xml du serveur, ou déposer de "
       "nouveau l'archive du module sur le serveur."},
      // A failed install or flash below its last try: the device tries it again.
      {"05/03/2015;14:02:11;201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, "
       "try 1/3;FAILED;",
       "05/03/2015 14:02:11 : Mise à jour du programme échouée : ORV_100500.tar.gz\n"
       "Essai 1 sur 3 : code d'erreur 1.\nL'appareil réessaiera à son prochain démarrage."},
      {"05/03/2015;14:02:11;201;fwloader 7 /home/ORV/firmware/module_ENERGIE.v10.01.hex;not run "
       "to its end, try 2/3;FAILED;",
       "05/03/2015 14:02:11 : Mise à jour du module à l'adresse 7 échouée : "
       "module_ENERGIE.v10.01.hex\nEssai 2 sur 3 : interrompu avant la fin.\nL'appareil "
       "réessaiera à son prochain démarrage."},
      // Outcome and try that do not go together promise nothing: the raw fields.
      {"05/03/2015;14:02:11;201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, "
       "try 3/3;FAILED;",
       "05/03/2015 14:02:11 : LOG_ERROR : 'orv_update /home/ORV/programme/ORV_100500.tar.gz' -> "
       "'status 1, try 3/3' : 'FAILED'"},
      {"05/03/2015;14:02:11;201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, "
       "try 1/3, kept for a technician;FAILED;",
       "05/03/2015 14:02:11 : LOG_ERROR : 'orv_update /home/ORV/programme/ORV_100500.tar.gz' -> "
       "'status 1, try 1/3, kept for a technician' : 'FAILED'"},
      {"05/03/2015;14:02:11;201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, "
       "try 3/3;GIVEN UP;",
       "05/03/2015 14:02:11 : LOG_ERROR : 'orv_update /home/ORV/programme/ORV_100500.tar.gz' -> "
       "'status 1, try 3/3' : 'GIVEN UP'"},
      {"05/03/2015;14:02:11;201;ACTIONS ligne 3;bus busy;GIVEN UP;",
       "05/03/2015 14:02:11 : LOG_ERROR : 'ACTIONS ligne 3' -> 'bus busy' : 'GIVEN UP'"},
      // The server's refusal of the account: said, with what the device does meanwhile.
      {"05/03/2015;14:02:11;201;SERVEUR 127.0.0.1;account Voredane;LOGIN REFUSED;",
       "05/03/2015 14:02:11 : Le serveur 127.0.0.1 a refusé le compte de l'appareil (Voredane).\n"
       "Les envois attendent sur l'appareil, qui réessaie à chaque échange. Vérifier sur le "
       "serveur que ce compte existe et y est admis."},
      {"05/03/2015;14:02:11;201;HOSTKEY 127.0.0.1;account Voredane;LOGIN REFUSED;",
       "05/03/2015 14:02:11 : LOG_ERROR : 'HOSTKEY 127.0.0.1' -> 'account Voredane' : "
       "'LOGIN REFUSED'"},
      {"05/03/2015;14:02:11", nullptr},
      {"", nullptr},
  };
  std::string journal;
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    journal += std::string(c.line) + "\n";
    if (c.entry) expected.push_back(c.entry);
  }
  v.box.write("/home/ORV/journal.log", journal);
  v.showAndFill();
  ASSERT_EQ(v.list->count(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(v.item(i), expected[i]);
  saveScreen(&v.page, "Journal-entries");
  EXPECT_EQ(v.page.GetLogString(7).toStdString(), "Event7");
  EXPECT_EQ(v.page.GetLogString(5003).toStdString(), "E_EVT_ACTION_SEND");
}

TEST(Journal, NoJournalFileGivesAnEmptyList) {
  Viewer v;
  v.showAndFill();
  EXPECT_EQ(v.list->count(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  QSignalSpy escaped(&v.page, &Journal::esc_Journal);
  v.page.findChild<QPushButton*>(QStringLiteral("Esc"))->click();
  EXPECT_EQ(escaped.count(), 1);
}

// Every name of a cause and every text of a failed or given-up install or of a refused
// account in each language of the panel,
// none left as its source, and the settings' 109 and the liquid's 106 not named as the
// card's gauge or probe.
TEST(Journal, CauseNamesAndInstallTextsInEveryLanguage) {
  testApplication();
  TestSandbox box;
  const char* const causes[] = {"E_EVT_RESERVOIR_NON_CONFIGURE", "E_EVT_FIN_RESERVOIR_NON_CONFIGURE",
                                "E_EVT_FIN_JAUGE_CONTRAINTE",    "E_EVT_PAS_DE_LIQUIDE",
                                "E_EVT_FIN_PAS_DE_LIQUIDE",      "E_EVT_FIN_PT100_TSOR",
                                "E_EVT_MARCHE_INCONNUE",         "E_EVT_FIN_MARCHE_INCONNUE"};
  const char* const texts[] = {
      "Lecture du journal en cours...", "Mise à jour du programme abandonnée : %1",
      "Mise à jour du module à l'adresse %1 abandonnée : %2",
      "Essai %1 sur %2 : interrompu avant la fin.", "Essai %1 sur %2 : code d'erreur %3.",
      "L'archive reste sur l'appareil. Pour réessayer : la retirer avec son .sha256 du dossier "
      "programme du serveur, attendre une réception de l'appareil, puis les y déposer de nouveau.",
      "Le fichier reste sur l'appareil. Pour réessayer : action 11 dans actions.xml du serveur, "
      "ou déposer de nouveau l'archive du module sur le serveur.",
      "Mise à jour du programme échouée : %1", "Mise à jour du module à l'adresse %1 échouée : %2",
      "L'appareil réessaiera à son prochain démarrage.",
      "Le serveur %1 a refusé le compte de l'appareil (%2).",
      "Les envois attendent sur l'appareil, qui réessaie à chaque échange. Vérifier sur le "
      "serveur que ce compte existe et y est admis."};
  auto name = [](const char* key) { return QCoreApplication::translate("LogConversion", key); };
  for (const char* code : kPanelLanguages) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    for (const char* key : causes) EXPECT_NE(name(key), QLatin1String(key)) << key;
    if (std::string(code) != "fr") {
      for (const char* text : texts)
        EXPECT_NE(QCoreApplication::translate("Journal", text), QString::fromUtf8(text)) << text;
    }
    EXPECT_NE(name("E_EVT_RESERVOIR_NON_CONFIGURE"), name("E_EVT_DEFAUT_JAUGE_CONTRAINTE"));
    EXPECT_NE(name("E_EVT_PAS_DE_LIQUIDE"), name("E_EVT_DEFAUT_PT100_TSOR"));
  }
}

// A failed and a given-up install and flash, and the server's refusal of the account, read
// whole on the 640x480 page in every language: the list wraps each entry at its width,
// nothing to scroll sideways, nothing cut, none of the line's raw fields.
TEST(Journal, FailedInstallReadsWholeInEveryLanguage) {
  const struct {
    const char* state;
    const char* line;
    const char* file;
  } cases[] = {
      {"failed-install",
       "15/12/2026;03:00:12;201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, try "
       "1/3;FAILED;",
       "ORV_100500.tar.gz"},
      {"failed-flash",
       "15/12/2026;03:00:12;201;fwloader 7 /home/ORV/firmware/module_ENERGIE.v10.01.hex;not run "
       "to its end, try 2/3;FAILED;",
       "module_ENERGIE.v10.01.hex"},
      {"given-up-install",
       "15/12/2026;03:00:12;201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, try "
       "3/3, kept for a technician;GIVEN UP;",
       "ORV_100500.tar.gz"},
      {"given-up-flash",
       "15/12/2026;03:00:12;201;fwloader 7 /home/ORV/firmware/module_ENERGIE.v10.01.hex;status "
       "2, try 3/3, kept for a technician;GIVEN UP;",
       "module_ENERGIE.v10.01.hex"},
      {"account-refused",
       "15/12/2026;03:00:12;201;SERVEUR 127.0.0.1;account Voredane;LOGIN REFUSED;", "127.0.0.1"},
  };
  Viewer v;
  v.panel.show();
  const std::string before = "15/12/2026;02:59:58;109;RESERVOIR NON CONFIGURE;T;;\n"
                             "15/12/2026;03:00:02;106;PAS DE LIQUIDE R404A;-51.0;;\n";
  for (const auto& c : cases) {
    v.box.write("/home/ORV/journal.log", before + c.line + "\n");
    for (const char* code : kPanelLanguages) {
      SCOPED_TRACE(std::string(c.state) + " " + code);
      PanelLanguage language(code);
      ASSERT_TRUE(language.loaded);
      v.fill();
      ASSERT_EQ(v.list->count(), 3);
      const QString entry = v.list->item(2)->text();
      EXPECT_TRUE(entry.contains(QLatin1String(c.file)));
      for (const char* raw :
           {"kept for a technician", "FAILED", ", try ", "LOGIN REFUSED", "SERVEUR"})
        EXPECT_FALSE(entry.contains(QLatin1String(raw))) << raw;
      EXPECT_EQ(cutListLines(v.list), "");
      const std::string lang = code;
      if (lang == "fr" || lang == "de" || lang == "ru")
        saveScreen(&v.page, std::string("Journal-") + c.state + "-" + code);
    }
  }
}

}  // namespace
