// The HPF configuration wizard on the simulated module: the walk through its pages and
// their Next flag, and the send that saves the section only once the module acknowledged
// it (backup record given back on a failure, kept in step with acknowledged sends), with
// an absent module, a skipped file write, a busy client lock and a wizard built without
// the store.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <list>
#include <thread>

#include "ORV_ProcThread.h"
#include "ZuvVirtualKeyboard.h"
#include "file_size_limit.h"
#include "lock_holder.h"
#include "support/busy_notice.h"
#include "support/hpf_screen_bench.h"
#include "support/page_driving.h"

namespace {

using Bytes = std::vector<unsigned char>;

const char kSentAndSaved[] =
    "OK Configuration <font color='blue'>Sauvegardee et Envoyee</font> au Module-HPF.";
const char kSendFailed[] =
    "<font color='red'>ERREUR de l'envoie de la configuration au Module-HPF</font>. Veuillez "
    "<font color='red'>REESSAYER/RENVOYER SVP</font>.";

void clickOn(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton);
}

// Walks with Next or Prev until page `to`.
void walkTo(WizardHost& host, int to) {
  while (host.page() < to) clickOn(host.button("SUIVANT"));
  while (host.page() > to) clickOn(host.button("PRECEDENT"));
  ASSERT_EQ(host.page(), to);
}

// Types `text` into stage `stage` on page 1.
void typeStagePower(WizardHost& host, int stage, const char* text) {
  walkTo(host, 1);
  host.find<QSpinBox>("spinBox_VentilNum")->setValue(stage);
  auto* watts = host.find<QLineEdit>("lineEdit_watts");
  watts->clear();
  QTest::keyClicks(watts, text);
}

// A tap on the send button, and the page's answer once the send has ended.
std::string sendFromPage8(WizardHost& host) {
  walkTo(host, 8);
  clickOn(host.find<QPushButton>("pushButton_SaveSendCgf"));
  EXPECT_TRUE(noticeGone(host.wizard)) << "the send did not end";
  EXPECT_TRUE(host.find<QPushButton>("pushButton_SaveSendCgf")->isEnabled());
  return host.find<QLabel>("label_message")->text().toStdString();
}

Bytes recordBytes(const hp_global_config_t& r) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&r);
  return Bytes(p, p + sizeof r);
}

}  // namespace

TEST(cConfHPF, WalkOfThePagesFollowsTheNextFlag) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  cConfHPF* wizard = host.open();
  QSignalSpy timeouts(wizard, SIGNAL(OnReloadConfTimerSignal(int)));
  QPushButton* next = host.button("SUIVANT");
  QPushButton* prev = host.button("PRECEDENT");
  ASSERT_NE(host.button("QUITTER"), nullptr);
  EXPECT_EQ(host.page(), 0);
  EXPECT_TRUE(next->isVisible() && next->isEnabled());
  EXPECT_FALSE(prev->isVisible() || prev->isEnabled());
  host.saveScreen("cConfHPF_page0_connected");

  const char* names[] = {nullptr, "page1_stages", "page2_variator", "page3_compressor_source",
                         "page4_condenser", "page5_tc_mini", "page6_differentials",
                         "page7_night_mode", "page8_send"};
  for (int i = 1; i <= 8; ++i) {
    clickOn(next);
    EXPECT_EQ(host.page(), i);
    EXPECT_TRUE(prev->isVisible() && prev->isEnabled());
    host.saveScreen(std::string("cConfHPF_") + names[i]);
  }
  EXPECT_FALSE(next->isVisible());
  clickOn(prev);
  EXPECT_EQ(host.page(), 7);
  EXPECT_TRUE(next->isVisible() && next->isEnabled());
  clickOn(next);

  clickOn(host.find<QPushButton>("pushButton_ParamsCompl"));
  EXPECT_EQ(host.page(), 9);
  EXPECT_TRUE(next->isVisible());
  host.saveScreen("cConfHPF_page9_delays");
  clickOn(next);
  host.saveScreen("cConfHPF_page10_step_constants");
  clickOn(next);
  EXPECT_EQ(host.page(), 11);
  EXPECT_FALSE(next->isVisible());
  host.saveScreen("cConfHPF_page11_serial_speeds");
  clickOn(prev);
  EXPECT_EQ(host.page(), 10);
  EXPECT_FALSE(next->isVisible() || next->isEnabled()) << "Next comes back only through page 9";
  host.pages()->setCurrentIndex(11);
  clickOn(host.find<QPushButton>("pushButton_SendSave"));
  EXPECT_EQ(host.page(), 8);
  EXPECT_FALSE(next->isVisible());
  EXPECT_TRUE(host.find<QLabel>("label_message")->text().isEmpty());

  // One 300000 ms request per page left: pages 0 to 7, then 8, 7, 8, 9, 10, 11, 10, 11.
  EXPECT_EQ(timeouts.count(), 16);
  for (const QList<QVariant>& args : timeouts) EXPECT_EQ(args.at(0).toInt(), 300000);
}

// With the keyboard up, its keys are a finger high and every control of every page (page
// 0 with its search group, as an absent module shows it) lies whole above the keyboard:
// inside its page and every frame around it, none cut off, none under a key.
TEST(cConfHPF, EveryControlOfEveryPageStaysInViewAboveTheKeyboard) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  cConfHPF* wizard = host.open();
  clickOn(host.find<QPushButton>("btnKeyboard"));
  auto* keyboard = wizard->findChild<ZuvVirtualKeyboard*>();
  ASSERT_NE(keyboard, nullptr);
  ASSERT_TRUE(keyboard->isVisible());
  for (const char* searchGroup : {"label_2", "spinBox_busID", "pushButton_searchHPF"})
    host.find<QWidget>(searchGroup, 0)->show();

  const auto control = [](QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
  };
  const auto placeIn = [wizard](QWidget* w) {
    return QRect(w->mapTo(wizard, QPoint(0, 0)), w->size());
  };
  std::string hidden;
  for (int i = 0; i < host.pages()->count(); ++i) {
    host.pages()->setCurrentIndex(i);
    QCoreApplication::processEvents();
    const int keyboardTop = placeIn(keyboard).top();
    QWidget* page = host.pages()->widget(i);
    for (QWidget* w : page->findChildren<QWidget*>()) {
      if (!control(w) || !w->isVisible() || (w->parentWidget() && control(w->parentWidget())))
        continue;
      QRect shown = placeIn(w);
      for (QWidget* frame = w->parentWidget(); frame != wizard; frame = frame->parentWidget())
        shown &= placeIn(frame);
      if (shown != placeIn(w) || shown.bottom() >= keyboardTop) {
        const QRect r = placeIn(w);
        hidden += "page " + std::to_string(i) + " " + w->objectName().toStdString() + " at " +
                  std::to_string(r.y()) + ".." + std::to_string(r.bottom()) + ", keyboard from " +
                  std::to_string(keyboardTop) + "\n";
      }
    }
    host.saveScreen("cConfHPF_page" + std::to_string(i) + "_under_the_keyboard");
  }
  EXPECT_EQ(hidden, "");
  // The whole keyboard on the 480-pixel panel, each key a finger high: no page may ask for
  // more height than the panel leaves it.
  const QRect panel(0, 0, 640, 480);
  EXPECT_LE(wizard->minimumSizeHint().height(), panel.height());
  for (QPushButton* key : keyboard->findChildren<QPushButton*>()) {
    if (!key->isVisible()) continue;
    EXPECT_GE(key->height(), 40) << key->objectName().toStdString();
    EXPECT_TRUE(panel.contains(placeIn(key))) << key->objectName().toStdString();
  }
}

// A wizard shown again starts on page 0 with the edits of before; the keyboard button
// toggles the keyboard; Quit deletes the keyboard and asks to be left.
TEST(cConfHPF, ShownAgainKeyboardAndQuit) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  cConfHPF* wizard = host.open();
  typeStagePower(host, 2, "750");
  walkTo(host, 3);
  wizard->hide();
  wizard->show();
  EXPECT_EQ(host.page(), 0);
  walkTo(host, 1);
  host.find<QSpinBox>("spinBox_VentilNum")->setValue(2);
  EXPECT_EQ(host.find<QLineEdit>("lineEdit_watts")->text(), "750");

  QWidget* keyboard = wizard->findChild<ZuvVirtualKeyboard*>();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_FALSE(keyboard->isVisible());
  QPushButton* keyboardButton = host.find<QPushButton>("btnKeyboard");
  clickOn(keyboardButton);
  EXPECT_TRUE(keyboard->isVisible());
  host.saveScreen("cConfHPF_page1_keyboard");
  clickOn(keyboardButton);
  EXPECT_FALSE(keyboard->isVisible());

  QSignalSpy cancel(wizard, SIGNAL(OnBtnCancelSignal()));
  clickOn(host.button("QUITTER"));
  EXPECT_EQ(cancel.count(), 1);
  EXPECT_EQ(wizard->findChild<ZuvVirtualKeyboard*>(), nullptr);
}

// Failed send first (the client gets its record back, the file stays), then an
// acknowledged one (the section is written), then a failed one after a new edit: the client
// gets the acknowledged record back, not the one read when the wizard was built.
TEST(cConfHPF, SendSavesOnlyWhatTheModuleAcknowledged) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  host.open();
  typeStagePower(host, 3, "1500");

  bench.sim->command("fault 5 silent");
  std::string fileBefore = bench.configText();
  Bytes clientBefore = recordBytes(bench.clientRecord());
  EXPECT_EQ(sendFromPage8(host), kSendFailed);
  host.saveScreen("cConfHPF_page8_send_failed");
  EXPECT_EQ(bench.configText(), fileBefore);
  EXPECT_EQ(recordBytes(bench.clientRecord()), clientBefore);

  bench.sim->command("fault 5 none");
  size_t writesBefore = bench.configWrites().size();  // the silent send's three tries
  EXPECT_EQ(sendFromPage8(host), kSentAndSaved);
  host.saveScreen("cConfHPF_page8_sent_and_saved");
  EXPECT_TRUE(bench.configHas("Module_HPF", "z0_HPF_CONFIG_V_MP_Kw_2=1500")) << bench.configText();
  EXPECT_TRUE(bench.configHas("Module_HPF", "z0_HPF-CONFIG_ISCONFIGIRED=1"));
  ASSERT_EQ(bench.configWrites().size(), writesBefore + 1);
  const Bytes wire = bench.lastRequest(5, 'j');
  ASSERT_EQ(wire.size(), 145u) << "138-byte record and the trailing 00";
  EXPECT_EQ(wire[6], 0x01) << "configured flag";
  EXPECT_EQ(Bytes(wire.begin() + 6 + 9, wire.begin() + 6 + 13), (Bytes{0xDC, 0x05, 0x00, 0x00}));
  EXPECT_NE(bench.sim->log().find("received configuration: configured=1 stage_kw=0,0,1500,0,"),
            std::string::npos);

  typeStagePower(host, 3, "1700");
  bench.sim->command("fault 5 silent");
  fileBefore = bench.configText();
  clientBefore = recordBytes(bench.clientRecord());
  EXPECT_EQ(sendFromPage8(host), kSendFailed);
  EXPECT_EQ(bench.clientRecord().ventilPowerKw[2], 1500);
  EXPECT_EQ(recordBytes(bench.clientRecord()), clientBefore);
  EXPECT_EQ(bench.configText(), fileBefore);
  bench.sim->command("fault 5 none");
  EXPECT_EQ(sendFromPage8(host), kSentAndSaved);
  EXPECT_TRUE(bench.configHas("Module_HPF", "z0_HPF_CONFIG_V_MP_Kw_2=1700"));
}

// A module reported absent gets nothing: the red text at once, nothing sent or saved.
TEST(cConfHPF, SendToAnAbsentModuleIsRefused) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  host.open();
  bench.hpf()->HPFdisconnect(0);
  std::string fileBefore = bench.configText();
  EXPECT_EQ(sendFromPage8(host), kSendFailed);
  EXPECT_TRUE(bench.configWrites().empty());
  EXPECT_EQ(bench.configText(), fileBefore);
}

// An acknowledged send whose file write fails (a full flash) is reported as a failure; the
// next send writes the section.
TEST(cConfHPF, AcknowledgedSendWithoutTheFileWriteIsAFailure) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  host.open();
  typeStagePower(host, 1, "900");
  walkTo(host, 8);
  ASSERT_EQ(bench.store->writeAllToConfigFile(), 1);
  std::string fileBefore = bench.configText();
  {
    // The stage's "0" becoming "900" no longer fits.
    FileSizeLimit full(fileBefore.size());
    EXPECT_EQ(sendFromPage8(host), kSendFailed);
  }
  EXPECT_EQ(bench.configWrites().size(), 1u);
  EXPECT_NE(bench.sim->log().find("addr=5 received configuration"), std::string::npos);
  EXPECT_EQ(bench.configText(), fileBefore);

  EXPECT_EQ(sendFromPage8(host), kSentAndSaved);
  EXPECT_TRUE(bench.configHas("Module_HPF", "z0_HPF_CONFIG_V_MP_Kw_0=900"));
}

// A send whose client lock (record swap) or store lock (the store's record read) is busy
// past its timeout is a failure that sends nothing, and the file and the client's record
// stay as they were; so is a send while a settings push from the server is applied,
// refused at once.
TEST(cConfHPF, SendWithABusyLockLeavesFileAndClientAsTheyWere) {
  for (const char* busyOne : {"client", "store", "push"}) {
    SCOPED_TRACE(busyOne);
    HpfScreenBench bench;
    ASSERT_TRUE(bench.ready());
    WizardHost host;
    host.open();
    typeStagePower(host, 2, "1600");
    walkTo(host, 8);
    const std::string fileBefore = bench.configText();
    const Bytes clientBefore = recordBytes(bench.clientRecord());
    {
      const std::string busy = busyOne;
      HpfModul* hpf = bench.hpf();
      LockHeldElsewhere held(
          [&] {
            if (busy == "store") return bench.store->lock_ORVconfig() == 1;
            if (busy == "client") return hpf->lock_HPFconfig() == 1;
            hpf->takeExchangeTurn();
            return true;
          },
          [&] {
            if (busy == "store") bench.store->unlock_ORVconfig();
            else if (busy == "client") hpf->unlock_HPFconfig();
            else hpf->giveExchangeTurn();
          });
      EXPECT_EQ(sendFromPage8(host), kSendFailed);
    }
    host.saveScreen(std::string("cConfHPF_page8_send_") + busyOne + "_busy");
    EXPECT_TRUE(bench.configWrites().empty());
    EXPECT_EQ(bench.configText(), fileBefore);
    EXPECT_EQ(recordBytes(bench.clientRecord()), clientBefore);
  }
}

// Built without the store, the wizard works on the client's record, never on zeros; when
// the client's record cannot be copied either, the send is refused.
TEST(cConfHPF, NoAllZeroRecordIsEverSent) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  orv_classPtr* registry = Singleton<orv_classPtr>::ptr();
  {
    registry->datas = nullptr;
    WizardHost host;
    host.open();
    registry->datas = bench.store.get();
    Bytes client = recordBytes(bench.clientRecord());
    EXPECT_EQ(sendFromPage8(host), kSentAndSaved);
    ASSERT_EQ(bench.configWrites().size(), 1u);
    const Bytes sent = bench.configWrites().back();
    EXPECT_EQ(Bytes(sent.begin() + 1, sent.end()), Bytes(client.begin() + 1, client.end()));
    EXPECT_EQ(Bytes(sent.begin() + 49, sent.begin() + 53), (Bytes{0x00, 0x00, 0x00, 0x42}));
    EXPECT_EQ(Bytes(sent.begin() + 130, sent.end()),
              (Bytes{0x80, 0x25, 0x00, 0x00, 0x80, 0x25, 0x00, 0x00}));
  }
  {
    // The client's lock is held past the first copy: the record is not trusted.
    registry->datas = nullptr;
    WizardHost host;
    {
      LockHeldElsewhere held([&] { return bench.hpf()->lock_HPFconfig() == 1; },
                             [&] { bench.hpf()->unlock_HPFconfig(); });
      host.open();
    }
    registry->datas = bench.store.get();
    EXPECT_EQ(sendFromPage8(host), kSendFailed);
    EXPECT_EQ(bench.configWrites().size(), 1u) << "nothing more sent";
  }
}

// Values of the pages as the module receives them: an out-of-list regulation mode and
// variator type go out as 0 (and the file keeps 0); a "nan" typed for TC mini goes out as
// 0; an empty stage power as 0.
TEST(cConfHPF, PagesLeaveNoInvalidValueInTheSentRecord) {
  HpfScreenBench bench("", "[Module_HPF]\nz0_HPF-CONFIG_RegulMode=3\nz0_HPF-CONFIG_Variateur=7\n"
                           "z0_HPF_CONFIG_V_MP_Kw_0=400\n");
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  host.open();
  typeStagePower(host, 1, "");
  walkTo(host, 2);
  EXPECT_EQ(host.find<QComboBox>("comboBox_RegulType")->currentText(), "Pas de variateur de vitesse");
  EXPECT_EQ(host.find<QComboBox>("comboBox_VariaType")->currentText(), "en Volts");
  host.saveScreen("cConfHPF_page2_mode_out_of_list");
  walkTo(host, 5);
  auto* tcMini = host.find<QLineEdit>("le_tcmini");
  tcMini->clear();
  QTest::keyClicks(tcMini, "nan");
  EXPECT_EQ(sendFromPage8(host), kSentAndSaved);
  const Bytes sent = bench.configWrites().back();
  EXPECT_EQ(sent[101], 0);
  EXPECT_EQ(sent[129], 0);
  EXPECT_EQ(Bytes(sent.begin() + 57, sent.begin() + 61), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(Bytes(sent.begin() + 1, sent.begin() + 5), (Bytes{0, 0, 0, 0}));
  EXPECT_TRUE(bench.configHas("Module_HPF", "z0_HPF-CONFIG_RegulMode=0"));
  EXPECT_TRUE(bench.configHas("Module_HPF", "z0_HPF_CONFIG_V_MP_Kw_0=0"));
}

namespace {

// Settings received from the server, applied by the store from another thread as the
// server exchange thread does, their module step included.
void pushFromServer(orvDatas* store, std::list<std::pair<std::string, std::string>> pairs) {
  std::thread server([store, &pairs] { store->dispatchNetCFG_List(pairs); });
  server.join();
}

}  // namespace

// Settings pushed by the server while the wizard is open stay in memory, in config.conf and
// in the module after a send in which the technician walked every page without touching
// them; the stage power the technician typed wins over the one pushed meanwhile, and the
// journal says so. A stored value that the pages show rounded is not changed by the walk.
TEST(cConfHPF, SendKeepsWhatWasPushedMeanwhile) {
  HpfScreenBench bench("", "[Module_HPF]\nz0_HPF-CONFIG_TES=41.123456\n");
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  host.open();
  typeStagePower(host, 2, "1500");
  pushFromServer(bench.store.get(), {{"z0_HPF-CONFIG_Dt", "12.5"},
                                     {"z0_HPF_CONFIG_V_MP_Kw_1", "800"},
                                     {"z0_HPF_CONFIG_V_MP_Kw_2", "900"}});
  ASSERT_TRUE(bench.configHas("Module_HPF", "z0_HPF-CONFIG_Dt=12.5"));
  EXPECT_EQ(sendFromPage8(host), kSentAndSaved);

  for (const char* line : {"z0_HPF-CONFIG_Dt=12.5", "z0_HPF_CONFIG_V_MP_Kw_1=1500",
                           "z0_HPF_CONFIG_V_MP_Kw_2=900", "z0_HPF-CONFIG_TES=41.123456"})
    EXPECT_TRUE(bench.configHas("Module_HPF", line)) << line << "\n" << bench.section("Module_HPF");
  hp_global_config_t stored;
  ASSERT_EQ(bench.store->readHPF_Config_fromFile(&stored), 1);
  const std::pair<const char*, Bytes> held[] = {{"memory", recordBytes(stored)},
                                                {"client", recordBytes(bench.clientRecord())},
                                                {"module", bench.configWrites().back()}};
  for (const auto& h : held) {
    SCOPED_TRACE(h.first);
    EXPECT_EQ(payloadFloat(h.second, offsetof(hp_global_config_t, TES)), 41.123456f);
    EXPECT_EQ(payloadFloat(h.second, offsetof(hp_global_config_t, Dt)), 12.5f);
    EXPECT_EQ(payloadI32(h.second, offsetof(hp_global_config_t, ventilPowerKw) + 4), 1500);
    EXPECT_EQ(payloadI32(h.second, offsetof(hp_global_config_t, ventilPowerKw) + 8), 900);
  }
  const std::string journal = bench.box.read("/home/ORV/journal.log");
  EXPECT_NE(journal.find(";5000;z0_HPF_CONFIG_V_MP_Kw_1;1500;ORV;\n"), std::string::npos)
      << journal;
  EXPECT_EQ(journal.find("Dt"), std::string::npos) << journal;
}

// With the module silent the send runs in a thread of its own: the wizard's event loop keeps
// turning under a notice that takes the taps (Quit and Prev do nothing), and the failure
// comes back to the page.
TEST(cConfHPF, SendRunsOffTheScreensThread) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  cConfHPF* wizard = host.open();
  QSignalSpy cancel(wizard, SIGNAL(OnBtnCancelSignal()));
  walkTo(host, 8);
  bench.sim->command("fault 5 silent");
  EventLoopGaps gaps;
  clickOn(host.find<QPushButton>("pushButton_SaveSendCgf"));
  BusyNotice* notice = visibleNotice(wizard);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->geometry(), wizard->rect());
  EXPECT_EQ(notice->findChild<QLabel*>("busyNoticeText")->text().toStdString(),
            "Envoi au Module-HPF,\nveuillez patienter...");
  host.saveScreen("cConfHPF_page8_sending");
  for (const char* name : {"QUITTER", "PRECEDENT"}) {
    QPushButton* b = host.button(name);
    tapAt(host.stack, b->mapTo(&host.stack, b->rect().center()));
  }
  EXPECT_EQ(cancel.count(), 0);
  EXPECT_EQ(host.page(), 8);
  ASSERT_TRUE(noticeGone(wizard));
  EXPECT_EQ(host.find<QLabel>("label_message")->text().toStdString(), kSendFailed);
  EXPECT_EQ(host.page(), 8);
  EXPECT_EQ(cancel.count(), 0);
  EXPECT_LT(gaps.longestMs(), timeBound(2000)) << "the wizard stopped answering";
}

// A wizard deleted while its send runs (the window left it, giving its hold of the
// processing pass back) is not called back; the send keeps the pass off the bus until it
// ends on its own, and gives the client its record back.
TEST(cConfHPF, WizardDeletedDuringItsSend) {
  HpfScreenBench bench;
  ASSERT_TRUE(bench.ready());
  ORV_ProcThread proc;  // not started: its holds only
  Singleton<orv_classPtr>::ptr()->procThread = &proc;
  WizardHost host;
  host.open();
  typeStagePower(host, 1, "700");
  walkTo(host, 8);
  const Bytes clientBefore = recordBytes(bench.clientRecord());
  bench.sim->command("fault 5 silent");
  clickOn(host.find<QPushButton>("pushButton_SaveSendCgf"));
  delete host.wizard;
  host.wizard = nullptr;
  EXPECT_TRUE(proc.get_sleepThreadState()) << "the pass would run under the send";
  ASSERT_TRUE(offGuiWorkEnded());
  QTest::qWait(100);  // the result's call, had it not been dropped
  EXPECT_FALSE(proc.get_sleepThreadState()) << "the send's hold was not given back";
  EXPECT_EQ(bench.configWrites().size(), 3u) << "three tries";
  EXPECT_EQ(recordBytes(bench.clientRecord()), clientBefore);
  Singleton<orv_classPtr>::ptr()->procThread = nullptr;
}

// Stored values that the pages' boxes cannot show (off the one-decimal step, below the
// night limit's range) go back to config.conf and to the module exactly as stored after a
// send in which the technician walked every page without touching them.
TEST(cConfHPF, UntouchedSendKeepsWhatTheBoxesCannotShow) {
  const struct {
    const char* key;
    const char* stored;  // as config.conf holds it
    float value;
    size_t offset;
  } cases[] = {
      {"z0_HPF-CONFIG_DifUp", "1.55", 1.55f, offsetof(hp_global_config_t, difUp)},
      {"z0_HPF-CONFIG_DifDown", "0.25", 0.25f, offsetof(hp_global_config_t, difDown)},
      {"z0_HPF-CONFIG_HP_Max", "28", 28.0f, offsetof(hp_global_config_t, hpMax)},
  };
  std::string section = "[Module_HPF]\nz0_HPF-CONFIG_RegulMode=2\n";
  for (const auto& c : cases) section += std::string(c.key) + "=" + c.stored + "\n";
  HpfScreenBench bench("", section);
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  host.open();
  walkTo(host, 7);
  EXPECT_EQ(sendFromPage8(host), kSentAndSaved);
  ASSERT_FALSE(bench.configWrites().empty());
  const Bytes sent = bench.configWrites().back();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(bench.configHas("Module_HPF", std::string(c.key) + "=" + c.stored))
        << bench.section("Module_HPF");
    EXPECT_EQ(payloadFloat(sent, c.offset), c.value);
  }
}

// A settings push for the module while the wizard is open shows on the page shown and on
// the pages walked to next, except in a field the technician changed; the send keeps both.
TEST(cConfHPF, PageShowsWhatIsPushedMeanwhile) {
  HpfScreenBench bench("", "[Module_HPF]\nz0_HPF-CONFIG_TES=30\nz0_HPF-CONFIG_Dt=10\n");
  ASSERT_TRUE(bench.ready());
  WizardHost host;
  host.open();
  walkTo(host, 4);
  auto* tes = host.find<QLineEdit>("le_temp_ext");
  auto* dt = host.find<QLineEdit>("le_dt_reel");
  ASSERT_EQ(tes->text(), "30");
  dt->clear();
  QTest::keyClicks(dt, "9");
  std::thread server([&] {
    std::list<std::pair<std::string, std::string>> pushed = {
        {"z0_HPF-CONFIG_TES", "33.5"}, {"z0_HPF-CONFIG_Dt", "12.5"}, {"z0_HPF-CONFIG_DifUp", "2.5"}};
    bench.store->dispatchNetCFG_List(pushed);
  });
  server.join();
  EXPECT_TRUE(QTest::qWaitFor([&] { return tes->text() == "33.5"; }, timeBound(5000)))
      << tes->text().toStdString();
  EXPECT_EQ(dt->text(), "9");
  walkTo(host, 6);
  EXPECT_EQ(host.find<QDoubleSpinBox>("doubleSpinBox_diffUp")->value(), 2.5);
  EXPECT_EQ(sendFromPage8(host), kSentAndSaved);
  for (const char* line : {"z0_HPF-CONFIG_TES=33.5", "z0_HPF-CONFIG_Dt=9", "z0_HPF-CONFIG_DifUp=2.5"})
    EXPECT_TRUE(bench.configHas("Module_HPF", line)) << line << "\n" << bench.section("Module_HPF");
}
