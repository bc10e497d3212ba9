#include "CopyFilesToUSB.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "BusyNotice.h"
#include "ORV_core.h"
#include "ServerHostKeys.h"
#include "moduleExchangeHold.h"
#include "offGuiThread.h"
#include "orvDatas.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "orv_utils.h"
#include "ui_CopyFilesToUSB.h"
#include "ui_CopyFilesToUSB_bench.h"

namespace {

const char kDataDir[] = "/home/ORV/";
const char kBootScript[] = "rcS";
const char kBootScriptDir[] = "/etc/init.d/";
// The boot script keeps the mode the core gives the one it writes: never world-writable.
constexpr int kBootScriptMode = 0774;
const char kProgressStyle[] =
    "QProgressBar {border: 2px solid grey;border-radius: 5px;}\n"
    "QProgressBar::chunk {background-color: #18d45c;width: 20px;}";
// A failure reads in red, as on the other pages of the program.
const char kFailureStyle[] = "QLabel { color: red; }";

// The copy of the settings kept beside the system's files.
const char kKeepCopyCommand[] = "cp /home/ORV/config.conf /usr/share/";

std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// True when the key's file may replace the device's settings, its bytes as judged in
// `judged`; the reason of a refusal is traced.
bool keyConfigUsable(const std::string& path, std::string* judged) {
  const std::string refusal = orvDatas::keyConfigRefusal(path, judged);
  if (!refusal.empty())
    std::printf("CopyFilesToUSB: %s refuse (%s)\n", path.c_str(), refusal.c_str());
  return refusal.empty();
}

// The files a backup saves, as the device holds them now.
std::vector<std::string> backupFiles() {
  std::vector<std::string> files = getDirFilesList(std::string(kDataDir) + "ORV_*_*_*.msr");
  for (const char* name : {"moy.msr", "config.conf", "journal.log"})
    files.push_back(std::string(kDataDir) + name);
  files.push_back(std::string(kBootScriptDir) + kBootScript);
  // The servers' host keys go with the settings: a restored device trusts the same servers.
  for (const std::string& optional :
       {std::string(kDataDir) + "fluides.norvale", std::string(kDataDir) + "traceroute.log",
        std::string(ServerHostKeys::kPath), std::string("/tmp/autotest.log")})
    if (orvFileExist(optional.c_str())) files.push_back(optional);
  return files;
}

// The module sections that the key's settings changed go to their modules now: the page
// holds the processing pass off the bus, which would take their pushes only once the page
// is left (or never, for a restart the restore asks).
ModulsCenter::ConfigTakes sendChangedSections(ModulsCenter* centre,
                                              const orvDatas::ModuleMarks& changed) {
  if (centre == nullptr || !changed.any()) return ModulsCenter::ConfigTakes();
  return centre->sendConfigToModulesNow(changed.mesV2, changed.hpf, changed.ener);
}

struct BackupDone {
  bool keyPresent = false;
  long listed = 0;  // files listed
  long copied = 0;
  int failed = 0;
};

struct ReadDone {
  bool read = false;
  ModulsCenter::ConfigTakes modules;
};

}  // namespace

// What a restore did, in its thread.
struct CopyFilesToUSB::Restored {
  long count = 0;  // files restored or tried
  int failed = 0;
  bool bootScript = false;  // the controller restarts for it
  ModulsCenter::ConfigTakes modules;
};

// What the two programs' forms of the page differ in.
struct CopyFilesToUSB::Profile {
  const char* keyDevice;  // present while the key is plugged in
  const char* keyFolder;  // where the system mounts it; the dialogs open there
  // Restore candidates in order, with the folder each one goes to.
  std::vector<std::pair<const char*, const char*>> candidates;
  bool bench;  // restore at construction, no reboot, no store reload, quit at once
};

const CopyFilesToUSB::Profile& CopyFilesToUSB::profileOf(UsbPageProfile profile) {
  static const Profile controller{"/sys/block/uba",
                                  "/home/usbkey1/",
                                  {{"moy.msr", kDataDir},
                                   {"config.conf", kDataDir},
                                   {"journal.log", kDataDir},
                                   {"fluides.norvale", kDataDir},
                                   {ServerHostKeys::kFileName, kDataDir},
                                   {kBootScript, kBootScriptDir}},
                                  false};
  static const Profile bench{"/dev/usbDISK",
                             "/media/usb_drive/",
                             {{"moy.msr", kDataDir},
                              {"config.conf", kDataDir},
                              {"journal.log", kDataDir},
                              {"fluides.norvale", kDataDir},
                              {ServerHostKeys::kFileName, kDataDir},
                              {"interfaces", "/etc/network/"}},
                             true};
  return profile == UsbPageProfile::BenchRestore ? bench : controller;
}

CopyFilesToUSB::CopyFilesToUSB(QWidget* parent, UsbPageProfile profile)
    : QWidget(parent), profile_(profileOf(profile)) {
  if (profile_.bench) {
    benchUi_.reset(new Ui::CopyFilesToUSB_bench);
    benchUi_->setupUi(this);
    labelMsg_ = benchUi_->label_msg;
    progressBar_ = benchUi_->progressBar_copy;
    restoreButton_ = benchUi_->pB_RestoreFromUsb;
    quitButton_ = benchUi_->pB_QuitUsb;
  } else {
    ui_.reset(new Ui::CopyFilesToUSB);
    ui_->setupUi(this);
    labelMsg_ = ui_->label_msg;
    progressBar_ = ui_->progressBar_copy;
    restoreButton_ = ui_->pB_RestoreFromUsb;
    copyButton_ = ui_->pB_CopyToUsb;
    readConfigButton_ = ui_->pB_readConfigUsb;
    quitButton_ = ui_->pB_QuitUsb;
  }
  progressBar_->setStyleSheet(QString::fromLatin1(kProgressStyle));
  progressBar_->setValue(0);
  progressBar_->hide();

  quitTimer_ = new QTimer(this);
  quitTimer_->setObjectName(QStringLiteral("quitTimer"));
  quitTimer_->setSingleShot(true);
  quitTimer_->setInterval(static_cast<int>(orv::waitLengthMs(kQuitDelayMs)));
  connect(quitTimer_, &QTimer::timeout, this, &CopyFilesToUSB::sig_usbExit);

  connect(this, &CopyFilesToUSB::sig_ChangePercent, this, &CopyFilesToUSB::On_ChangePercent);
  if (copyButton_)
    connect(copyButton_, &QPushButton::released, this, &CopyFilesToUSB::On_CopyFilesToUsb);
  connect(restoreButton_, &QPushButton::released, this, &CopyFilesToUSB::On_RestoreFilesFromUsb);
  if (readConfigButton_)
    connect(readConfigButton_, &QPushButton::released, this, &CopyFilesToUSB::On_ReadConfigFromUsb);
  connect(quitButton_, &QPushButton::released, this, &CopyFilesToUSB::On_btnQuit);

  keyPresent_ = orvFileExist(profile_.keyDevice) != 0;
  if (keyPresent_) {
    tell(tr("Votre dongle USB est brancher\n"));
    if (profile_.bench) On_RestoreFilesFromUsb();
  } else {
    tell(tr("Veuillez brancher votre dongle USB SVP !\n"));
    setButtonsVisible(true);
  }
}

CopyFilesToUSB::~CopyFilesToUSB() = default;

bool CopyFilesToUSB::keyTest() {
  keyPresent_ = orvFileExist(profile_.keyDevice) != 0;
  if (!keyPresent_) tell(tr("Veuillez brancher votre dongle USB SVP !\n"));
  return keyPresent_;
}

void CopyFilesToUSB::tell(const QString& text, bool failure) {
  labelMsg_->setStyleSheet(failure ? QString::fromLatin1(kFailureStyle) : QString());
  labelMsg_->setText(text);
}

// The bar then shows the share of the files that went through: a job that did not all
// go well never ends under a full bar, nor under the full bar of an earlier one.
void CopyFilesToUSB::tellFailure(const QString& text, long done, long total) {
  tell(text, true);
  On_ChangePercent(qMax(total, 1L), 0, done);
}

void CopyFilesToUSB::setButtonsVisible(bool visible) {
  restoreButton_->setVisible(visible);
  quitButton_->setVisible(visible);
}

void CopyFilesToUSB::showBusy(const QString& text) {
  BusyNotice::showOver(this,
                       text.isEmpty() ? tr("Opération sur la clé USB,\nveuillez patienter...") : text);
}

void CopyFilesToUSB::endBusy() { BusyNotice::hideOver(this); }

std::string CopyFilesToUSB::backupFolder() const {
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  const int id =
      store ? store->getCFG_struct(orvDatas::getCFG_ID_fromKeyString("CONFIG_SRV_ID")).intValue : 0;
  char folder[256];
  std::snprintf(folder, sizeof folder, "%sorv_%d_%d/", profile_.keyFolder, id,
                static_cast<int>(_getTimeStampInSecs()));
  return folder;
}

QString CopyFilesToUSB::modulesText(const ModulsCenter::ConfigTakes& takes) const {
  using Taken = ModulsCenter::ConfigTaken;
  const std::pair<QString, Taken> modules[] = {
      {tr("Carte de mesure"), takes.mesV2},
      {tr("Module-HPF"), takes.hpf},
      {tr("Module ENERGIE %1").arg(1), takes.ener[0]},
      {tr("Module ENERGIE %1").arg(2), takes.ener[1]},
      {tr("Module ENERGIE %1").arg(3), takes.ener[2]},
  };
  QString text;
  bool waiting = false;
  for (const auto& module : modules) {
    switch (module.second) {
      case Taken::NotAsked:
      case Taken::Taken: continue;
      case Taken::Absent:
        text += tr("%1 : introuvable sur le bus, réglages non transmis.").arg(module.first);
        break;
      case Taken::NotQueued:
        text += tr("%1 : réglages non transmis, réessayez.").arg(module.first);
        break;
      case Taken::Lost:
        text += tr("%1 : ne répond plus, réglages en attente.").arg(module.first);
        waiting = true;
        break;
      case Taken::Silent:
        text += tr("%1 : pas de réponse, réglages en attente.").arg(module.first);
        waiting = true;
        break;
      case Taken::Refused:
        text += tr("%1 : réglages refusés, en attente.").arg(module.first);
        waiting = true;
        break;
    }
    text += QLatin1Char('\n');
  }
  if (waiting) text += tr("Les réglages en attente partiront dès que le module répondra.");
  return text.trimmed();
}

void CopyFilesToUSB::On_CopyFilesToUsb() {
  showBusy();
  const char* keyDevice = profile_.keyDevice;
  const std::string folder = backupFolder();
  runOffGuiThread(
      this,
      [keyDevice, folder] {
        BackupDone done;
        done.keyPresent = orvFileExist(keyDevice) != 0;
        if (!done.keyPresent) return done;
        const std::vector<std::string> files = backupFiles();
        done.listed = static_cast<long>(files.size());
        const bool folderReady = orvDirExist(folder.c_str()) || orvDirCreate(folder.c_str());
        // Copies without a shell: a file name can never be read as a command. A listed file
        // that the device does not hold is no failed copy.
        for (const std::string& path : files) {
          if (!orvFileExist(path.c_str())) continue;
          if (folderReady && orvFileCopy(path.c_str(), (folder + fileName(path)).c_str()))
            ++done.copied;
          else
            ++done.failed;
        }
        return done;
      },
      [this](const BackupDone& done) {
        endBusy();
        keyPresent_ = done.keyPresent;
        if (!done.keyPresent) {
          tell(tr("Veuillez brancher votre dongle USB SVP !\n"));
          return;
        }
        if (copyButton_) copyButton_->setVisible(true);
        progressBar_->setVisible(true);
        emit sig_ChangePercent(done.listed - 1, 0, done.listed - 1);
        if (done.failed)
          tellFailure(tr("ERREUR Sauvegarde: %1 fichier(s) non copie(s).").arg(done.failed),
                      done.copied, done.listed);
        else
          tell(tr("Sauvegarde terminer."));
      });
}

void CopyFilesToUSB::On_RestoreFilesFromUsb() {
  if (!keyTest()) return;
  const QString chosen = QFileDialog::getExistingDirectory(
      this, tr("Veuillez selectionner le Dossier USB Restauration fichiers sauvegardes"),
      QString::fromStdString(orv::devicePath(profile_.keyFolder)),
      QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks |
          QFileDialog::DontUseNativeDialog);
  if (chosen.isEmpty()) return;
  const std::string folder = orv::devicePathFromHost(chosen.toStdString()) + "/";
  if (profile_.bench) setButtonsVisible(false);
  showBusy();

  // The device's settings go through its store; the bench's are a plain file.
  const bool bench = profile_.bench;
  const Profile* profile = &profile_;
  orvDatas* store = bench ? nullptr : Singleton<orv_classPtr>::ptr()->datas;
  ModulsCenter* centre = bench ? nullptr : Singleton<orv_classPtr>::ptr()->modules;
  runModuleExchange(
      this,
      [folder, bench, profile, store, centre] {
        Restored restored;
        orvDatas::ModuleMarks changed;
        for (const auto& candidate : profile->candidates) {
          const std::string name = candidate.first;
          if (!orvFileExist((folder + name).c_str())) continue;
          ++restored.count;
          const bool bootScript = name == kBootScript;
          const bool settings = name == "config.conf";
          // Replaced whole or not at all: a copy that fails leaves the live file as it was,
          // and nothing is done on the strength of it. A key's settings file that is no
          // device configuration is not copied at all; one that is goes in as the bytes
          // judged, never read from the key a second time.
          std::string judged;
          if (settings && !keyConfigUsable(folder + name, &judged)) {
            ++restored.failed;
          } else if (settings && store) {
            // Written and loaded under the store's file lock, so that no save of the
            // settings in memory by another thread puts the replaced ones back between the
            // two.
            if (!store->replaceConfigText(judged, &changed)) ++restored.failed;
          } else if (settings) {
            if (!orvFileReplace((std::string(candidate.second) + name).c_str(), judged))
              ++restored.failed;
          } else if (!orvFileCopyReplace((folder + name).c_str(),
                                         (std::string(candidate.second) + name).c_str(),
                                         bootScript ? kBootScriptMode : -1)) {
            ++restored.failed;
          } else if (!bench && bootScript) {
            restored.bootScript = true;
          }
        }
        if (bench) {
          ::sync();
        } else {
          systemCommand(kKeepCopyCommand);
          restored.modules = sendChangedSections(centre, changed);
        }
        return restored;
      },
      [this](const Restored& restored) {
        if (!restored.bootScript) return showRestored(restored);
        const QString modules = modulesText(restored.modules);
        if (modules.isEmpty()) return restartFor(restored);
        // The modules that did not take the settings are named, and the technician confirms
        // having read it, before the restart takes the page away.
        endBusy();
        tell(modules, true);
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Restauration terminer."),
                                    modules + QLatin1String("\n\n") +
                                        tr("Le ORV va redemarrer/rebooter."),
                                    QMessageBox::NoButton, this);
        box->setObjectName(QStringLiteral("modulesNotTakenBox"));
        box->addButton(tr("Valider"), QMessageBox::AcceptRole);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, this, [this, restored] { restartFor(restored); });
        restartBox_ = box;
        box->open();
      });
}

// The restored boot script is in force only after the restart: a box nobody answers must not
// keep it out, nor the page's hold on the processing pass, once the screen goes back.
void CopyFilesToUSB::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (restartBox_ && restartBox_->isVisible()) restartBox_->accept();
}

void CopyFilesToUSB::restartFor(const Restored& restored) {
  // A restored boot script restarts the controller, once the technician was told.
  const QString restart = tr("Le ORV va redemarrer/rebooter.");
  tell(restart);
  showBusy(restart);
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  runOffGuiThread(
      this,
      [core] {
        const int64_t noticeMs = orv::waitLengthMs(kRebootNoticeMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(noticeMs));
        if (core) core->OnORV_RestartAction(2);
        return true;
      },
      [this, restored](bool) { showRestored(restored); });
}

void CopyFilesToUSB::showRestored(const Restored& restored) {
  endBusy();
  const long n = restored.count;
  if (n > 0) emit sig_ChangePercent(n - 1, 0, n - 1);
  if (profile_.bench) setButtonsVisible(true);
  QString modules = modulesText(restored.modules);
  if (!modules.isEmpty()) modules.prepend(QLatin1Char('\n'));
  if (restored.failed)
    tellFailure(tr("ERREUR Restauration: %1 fichier(s) non copie(s).").arg(restored.failed) +
                    modules,
                n - restored.failed, n);
  else if (profile_.bench)
    tell(tr("Restauration %1 fichier(s) terminée.").arg(n));
  else
    tell(tr("Restauration terminer.") + modules, !modules.isEmpty());
}

void CopyFilesToUSB::On_ReadConfigFromUsb() {
  if (!keyTest()) return;
  const QString chosen = QFileDialog::getOpenFileName(
      this, tr("Ouvrir Config"), QString::fromStdString(orv::devicePath(profile_.keyFolder)),
      QStringLiteral("Config files (config.conf)"), nullptr, QFileDialog::DontUseNativeDialog);
  if (chosen.isEmpty()) return;
  const std::string path = orv::devicePathFromHost(chosen.toStdString());
  showBusy();
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  runModuleExchange(
      this,
      [path, store, centre] {
        ReadDone done;
        orvDatas::ModuleMarks changed;
        done.read = store && store->readORVconfigFile(path, &changed) != 0;
        if (done.read) {
          systemCommand(kKeepCopyCommand);
          done.modules = sendChangedSections(centre, changed);
        }
        return done;
      },
      [this, path](const ReadDone& done) {
        endBusy();
        if (!done.read) {
          tellFailure(tr("ERREUR lecture fichier CONFIG USB"), 0, 1);
          return;
        }
        const QString modules = modulesText(done.modules);
        QString text = tr("Fichier USB %1 lu avec succes.").arg(QString::fromStdString(path));
        if (!modules.isEmpty()) text += QLatin1Char('\n') + modules;
        tell(text, !modules.isEmpty());
      });
}

void CopyFilesToUSB::On_btnQuit() {
  if (profile_.bench) {
    emit sig_usbExit();
    return;
  }
  if (leaving_) return;  // a second tap while the flush settles
  leaving_ = true;
  // The main window deletes the page when the timer runs out: no dialog may open on it now.
  for (QPushButton* button : {copyButton_, restoreButton_, readConfigButton_})
    if (button) button->setEnabled(false);
  // What was written to the key reaches it before the page is left.
  showBusy();
  runOffGuiThread(
      this,
      [] {
        ::sync();
        return true;
      },
      [this](bool) {
        endBusy();
        quitTimer_->start();
      });
}

void CopyFilesToUSB::On_ChangePercent(long aMax, long aMin, long aValue) {
  progressBar_->setMaximum(static_cast<int>(aMax));
  progressBar_->setMinimum(static_cast<int>(aMin));
  progressBar_->setValue(static_cast<int>(aValue));
}
