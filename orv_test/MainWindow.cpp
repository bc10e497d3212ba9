/*
 * Drives the bench as a sequence of runs that survives reboots. The stage stored in the state file
 * chooses the first page: stage 0 shows the network page and virtual keyboard and waits for the
 * operator, while later stages start a run as soon as the window is shown. Each run happens in a
 * cAutoTestThread that sends text lines and finally an error count to On_ThreadEnd. A clean run
 * raises the stage, saves it and reboots. At stage 3 the bench either ends directly or first goes
 * through the USB restore page. A failed run returns to the network page when one exists, and
 * otherwise shows the reboot and reset buttons.
 */
#include "MainWindow.h"

#include <QMessageBox>
#include <QStackedWidget>

#include <cstdlib>
#include <vector>

#include "CopyFilesToUSB.h"
#include "ZuvVirtualKeyboard.h"
#include "benchNetUtils.h"
#include "cAutoTestThread.h"
#include "fNetworkConf.h"
#include "fResultDisplay.h"
#include "orvPlatform.h"
#include "orv_utils.h"
#include "ui_MainWindow.h"

namespace {

// Holds three lines: the stage, the USB-restore flag (0 or 1) and the server address, written by
// On_ThreadEnd and read back by readStateFile.
const char* const kStateFile = "/home/ORV/orv_test.cfg";
// The stage counts clean runs. From stage 0, three clean runs give 1, 2 and then 3, and reaching 3
// ends the bench rather than rebooting into a fourth run.
constexpr int kLastStage = 3;
constexpr int kRebootDelayMs = 5000;
constexpr int kResetRebootDelayMs = 2000;

// Text that is no number reads as 0, as the device's C library reads it.
int stateNumber(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

// The pages depend on benchStage, so the state file is read before any page is built. network_ and
// keyboard_ are created only for stage 0 and stay null otherwise, which is why later code checks
// them before use.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow) {
  ui->setupUi(this);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint);
  rebootTimer.setObjectName(QStringLiteral("rebootTimer"));
  rebootTimer.setSingleShot(true);
  // The operator is told "dans 5 secondes": a coarse timer may fire up to 5 % early.
  rebootTimer.setTimerType(Qt::PreciseTimer);
  connect(&rebootTimer, &QTimer::timeout, this, &MainWindow::OnRebootOrv);

  readStateFile();

  ui->pB_resetBench->hide();
  ui->pB_reboot->hide();
  connect(ui->pB_reboot, &QPushButton::clicked, this, &MainWindow::OnRebootOrv);
  connect(ui->pB_resetBench, &QPushButton::clicked, this, &MainWindow::OnResetBenchMark);
  connect(this, &MainWindow::sigOnStartTest, this, &MainWindow::OnStartTest);
  connect(this, &MainWindow::sigRebootOrv, this, &MainWindow::OnRebootOrv);

  stack_ = new QStackedWidget(this);
  stack_->setObjectName(QStringLiteral("stackedWidget"));
  ui->verticalLayout_widget->addWidget(stack_);
  connect(stack_, &QStackedWidget::currentChanged, this, &MainWindow::OnStackIndexChanged);
  result_ = new fResultDisplay(stack_);
  result_->setObjectName(QStringLiteral("fResultDisplay"));
  stack_->addWidget(result_);
  // Queued, so each line reaches the display from the event loop after the emitting slot returns,
  // in the order it was emitted.
  connect(this, &MainWindow::sigDisplayResult, result_, &fResultDisplay::OnResultDisplay,
          Qt::QueuedConnection);

  if (benchStage == 0) {
    keyboard_ = new ZuvVirtualKeyboard(this);
    keyboard_->setMinimumSize(260, 120);
    ui->verticalLayout_keyboard->addWidget(keyboard_);
    keyboard_->hide();
    network_ = new fNetworkConf(stack_);
    network_->setObjectName(QStringLiteral("fNetworkConf"));
    stack_->addWidget(network_);
    connect(network_, &fNetworkConf::sigNetDispMsg, result_, &fResultDisplay::OnResultDisplay,
            Qt::QueuedConnection);
    connect(network_, &fNetworkConf::sigTestStart, this, &MainWindow::OnStartTest);
  }
}

// The worker has no parent, so it is waited for and deleted here before the window goes. stack_
// and its pages belong to the window as their Qt parent.
MainWindow::~MainWindow() {
  if (worker_) {
    worker_->wait();
    delete worker_;
  }
  delete keyboard_;
  delete ui;
}

// A missing or unreadable file leaves the members unchanged. readFile_LinesNum pads short files
// with empty lines, so all three indexes exist. For example, "2", "1" and "host" give stage 2,
// restore 1 and server "host", while a stage of "9" becomes 2.
void MainWindow::readStateFile() {
  std::vector<std::string> lines;
  if (!orvFileExist(kStateFile) || !readFile_LinesNum(kStateFile, 3, &lines)) return;
  benchStage = stateNumber(lines[0]);
  // Only 1 and 2 are ever written: a larger stage makes the last run again, a negative
  // one starts the bench afresh.
  if (benchStage > kLastStage - 1) benchStage = kLastStage - 1;
  if (benchStage < 0) benchStage = 0;
  usbRestore = stateNumber(lines[1]);
  serverAddress = lines[2];
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Once per program start: showing the window again must not start a second run.
  if (started_) return;
  started_ = true;
  if (benchStage == 0) {
    network_->networkSettleMs = networkSettleMs;
    if (keyboard_) keyboard_->show();
    stack_->setCurrentWidget(network_);
  } else {
    ui->pB_resetBench->show();
    stack_->setCurrentWidget(result_);
    // Emitted in the GUI thread to a slot of the same object, so OnStartTest runs at once, inside
    // this call.
    emit sigOnStartTest();
  }
}

// Copies the network page's values into members so that a failed run can put them back (see
// On_ThreadEnd). Without the page, serverAddress and usbRestore keep what readStateFile set.
void MainWindow::OnStartTest() {
  if (network_) {
    iFaceType = network_->iFaceType;
    ipAddr = network_->ipAddr;
    maskAddr = network_->maskAddr;
    gwAddr = network_->gwAddr;
    dhcpState = network_->dhcpState;
    usbRestore = network_->usbRestore ? 1 : 0;
    serverAddress = network_->sftpSrvAddr;
    wifiSSID = network_->wifiSSID;
    wifiKey = network_->wifiKey;
  }
  if (keyboard_) keyboard_->hide();
  result_->OnDisplayClear();
  stack_->setCurrentWidget(result_);
  result_->show();

  // A previous worker is waited for before it is replaced. quit only ends an event loop, so wait
  // is what blocks until run() returns.
  if (worker_) {
    worker_->quit();
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
  }
  worker_ = new cAutoTestThread(nullptr, gpioWatchMs, endWaitMs);
  worker_->setServerAddress(serverAddress);
  connect(worker_, &cAutoTestThread::sig_ThreadEnd, this, &MainWindow::On_ThreadEnd,
          Qt::QueuedConnection);
  connect(worker_, &cAutoTestThread::sig_ThreadUpdText, this, &MainWindow::OnDisplayResult,
          Qt::QueuedConnection);
  // A direct connection, so OnResetState runs in the GUI thread while the worker may still be
  // inside run(). The worker counts the reset as an error when it reads its atomic flag at the end
  // of the run.
  connect(this, &MainWindow::sigResetBenchmark, worker_, &cAutoTestThread::OnResetState,
          Qt::DirectConnection);
  worker_->start();
}

// Any count of zero or below is a clean run. For example, stage 1 becomes 2, "2\n1\nhost\n" is
// written, and the reboot timer starts.
void MainWindow::On_ThreadEnd(int errors) {
  if (errors <= 0) {
    ++benchStage;
    if (benchStage >= kLastStage) {
      if (usbRestore == 0)
        OnEndBenchMark();
      else
        openRestorePage();
      return;
    }
    // Same layout that readStateFile expects: one value per line, in the order stage, restore
    // flag, server.
    const std::string state = std::to_string(benchStage) + "\n" + std::to_string(usbRestore) +
                              "\n" + serverAddress + "\n";
    // The next start reads its stage here: rebooting after a failed write would repeat
    // or restart the bench with nobody told.
    if (orvFileReplace(kStateFile, state) != 1) {
      // Keeps the member equal to the stage still on disk, so a retry of this slot would write the
      // same stage again.
      --benchStage;
      emit sigDisplayResult(tr("ERREUR Ecriture fichier /home/ORV/orv_test.cfg, redémarrage annulé"));
      showErrorButtons();
      return;
    }
    emit sigDisplayResult(
        tr("Test ORV %1/3 términé, redémarrage ORV... dans 5 secondes").arg(benchStage));
    rebootTimer.start(static_cast<int>(orv::waitLengthMs(kRebootDelayMs)));
    return;
  }
  // Stage 0 only: the stage is not raised, the operator's settings go back onto the page, and the
  // operator can correct them and start again.
  if (network_) {
    network_->iFaceType = iFaceType;
    network_->ipAddr = ipAddr;
    network_->maskAddr = maskAddr;
    network_->gwAddr = gwAddr;
    network_->dhcpState = dhcpState;
    network_->usbRestore = usbRestore != 0;
    network_->sftpSrvAddr = serverAddress;
    network_->wifiSSID = wifiSSID;
    network_->wifiKey = wifiKey;
    network_->reLoadCfg();
    if (keyboard_) keyboard_->show();
    stack_->setCurrentWidget(network_);
    return;
  }
  // Later stages have no network page, so the operator is left with the reboot and reset buttons.
  emit sigDisplayResult(tr("ERREUR Détéctés(s), veuillez vérifier/corriger puis Redémarrer"));
  ui->pB_reboot->setText(tr("ERREUR Détéctés(s) - Redémarrage ORV"));
  ui->pB_reboot->show();
  ui->pB_resetBench->show();
}

void MainWindow::showErrorButtons() {
  ui->pB_reboot->setText(tr("Redémarrage ORV"));
  ui->pB_reboot->show();
  ui->pB_resetBench->show();
}

// restore_ keeps the page. The page's sig_usbExit is what finally reaches OnEndBenchMark.
void MainWindow::openRestorePage() {
  // The page restores at once when a key is plugged in; the operator ends the bench with
  // its Terminer button.
  auto* page = new CopyFilesToUSB(stack_, UsbPageProfile::BenchRestore);
  page->setObjectName(QStringLiteral("CopyFilesToUSB"));
  restore_ = page;
  connect(page, &CopyFilesToUSB::sig_usbExit, this, &MainWindow::OnEndBenchMark);
  stack_->addWidget(page);
  stack_->setCurrentWidget(page);
  page->show();
}

void MainWindow::OnDisplayResult(QString text) {
  if (result_) result_->OnResultDisplay(text);
}

// The state file is deleted only once the start-up file names orvQT, so a failure here leaves the
// bench resumable at the same stage.
void MainWindow::OnEndBenchMark() {
  const std::string mac = get_iface_macAddr("eth0");
  // A start-up file that does not name orvQT would start the bench again, or nothing:
  // keep the state file and do not reboot, so the operator can see it and act.
  if (!modifyORVstarterFile("ORV_BIN_NAME=orv_test", "ORV_BIN_NAME=orvQT")) {
    emit sigDisplayResult(
        tr("ERREUR Modification fichier /home/ORV/orv_starter, redémarrage annulé"));
    showErrorButtons();
    return;
  }
  orvFileDelete(kStateFile);
  emit sigDisplayResult(tr("Adresse MAC du ORV: %1").arg(QString::fromStdString(mac)));
  emit sigDisplayResult(tr("Test ORV términé, le prochain redémarrage lancera l'application ORV"));
  // Factory static address on eth0. The single-space SSID and key pass the control-character check
  // and are not used for eth0.
  if (reconfigureNetwork("eth0", 0, "192.168.1.48", "255.255.255.0", "192.168.1.1", " ", " ",
                         networkSettleMs))
    emit sigDisplayResult(tr("Mise en place configuration du réseau par défaut/usine OK"));
  // The reboot is scheduled even when the factory network could not be written.
  rebootTimer.start(static_cast<int>(orv::waitLengthMs(kRebootDelayMs)));
}

// Only a Yes answer goes on. The worker is told, the state file is deleted and a reboot follows
// after 2 s, but only when a state file exists. The network is reset to DHCP in every confirmed
// case.
void MainWindow::OnResetBenchMark() {
  const auto answer = QMessageBox::warning(
      this, tr("ATTENTION RESET BENCHMARK"),
      tr("Lancer le RESET ?!\nveuillez cliquer sur OK pour confirmer le RESET!"),
      QMessageBox::Yes | QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  if (orvFileExist(kStateFile)) {
    emit sigResetBenchmark(true);
    emit sigDisplayResult(tr("RESET BENCHMARK, redémarrage du BENCHMARK en mode USINE..."));
    orvFileDelete(kStateFile);
    rebootTimer.start(static_cast<int>(orv::waitLengthMs(kResetRebootDelayMs)));
  }
  // With dhcp 1, the blank address fields are not checked or written.
  if (reconfigureNetwork("eth0", 1, " ", " ", " ", " ", " ", networkSettleMs))
    emit sigDisplayResult(
        tr("RESET BENCHMARK, Mise en place configuration du réseau par défaut/usine OK"));
}

void MainWindow::OnRebootOrv() { orv::runCommand("/sbin/reboot"); }

void MainWindow::OnStackIndexChanged(int) {}
