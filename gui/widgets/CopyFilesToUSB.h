// USB page: saves the device's data and settings files to a backup folder on the USB key,
// restores the settings files from such a folder, and loads a configuration file from the
// key into the configuration store; the module sections that a restore or a read changed
// go to their modules at once, and the page says which module did not take them. The
// work on the key, the commands and the module exchanges run in a thread of their own
// under a notice that takes the taps; the page shows their result when it comes back.
//
// The factory bench program uses the same class in its restore-only profile: another
// form (restore and quit only), the bench's key paths and candidates, no reboot, no
// store reload, the restore started at construction.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ModulsCenter.h"

class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Ui {
class CopyFilesToUSB;
class CopyFilesToUSB_bench;
}  // namespace Ui

enum class UsbPageProfile {
  Controller,    // orvQT: backup, restore, configuration read
  BenchRestore,  // orv_test: restore only, at construction
};

class CopyFilesToUSB : public QWidget {
  Q_OBJECT

public:
  explicit CopyFilesToUSB(QWidget* parent = nullptr,
                          UsbPageProfile profile = UsbPageProfile::Controller);
  ~CopyFilesToUSB() override;

  // Wait between the flush of Quitter and sig_usbExit() (controller profile).
  static constexpr int kQuitDelayMs = 2000;
  // Wait between "Le ORV va redemarrer/rebooter." and the core's restart.
  static constexpr int kRebootNoticeMs = 3000;

signals:
  void sig_usbExit();
  void sig_ChangePercent(long aMax, long aMin, long aValue);

public slots:
  void On_CopyFilesToUsb();
  void On_RestoreFilesFromUsb();
  void On_ReadConfigFromUsb();
  void On_btnQuit();
  void On_ChangePercent(long aMax, long aMin, long aValue);

protected:
  // A page left with its restart box unanswered (the inactivity exit) confirms it.
  void hideEvent(QHideEvent* event) override;

private:
  struct Profile;
  struct Restored;
  static const Profile& profileOf(UsbPageProfile profile);

  // Tests the key, stores the flag; when it is absent shows the request to plug it in.
  bool keyTest();
  // Device path of the backup folder of this second.
  std::string backupFolder() const;
  void setButtonsVisible(bool visible);
  // Shows a text of the page (in red for a failure), or a failure with `done` of the job's
  // `total` files through.
  void tell(const QString& text, bool failure = false);
  void tellFailure(const QString& text, long done, long total);
  // The notice over the page while a job runs in its thread (by default, that the page
  // works on the key), and its end.
  void showBusy(const QString& text = QString());
  void endBusy();
  // The restart for a restored boot script, under its notice, then the restore's texts.
  void restartFor(const Restored& restored);
  // The end of a restore: its texts, after the restart for a restored boot script.
  void showRestored(const Restored& restored);
  // One line per module that did not take the settings sent to it, and what becomes of
  // them; "" when every module given settings took them.
  QString modulesText(const ModulsCenter::ConfigTakes& takes) const;

  const Profile& profile_;
  std::unique_ptr<Ui::CopyFilesToUSB> ui_;
  std::unique_ptr<Ui::CopyFilesToUSB_bench> benchUi_;
  // The widgets of whichever form: the bench form has no backup and no read button.
  QLabel* labelMsg_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QPushButton* restoreButton_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* readConfigButton_ = nullptr;
  QPushButton* quitButton_ = nullptr;
  QTimer* quitTimer_ = nullptr;
  // The box that names the modules that did not take a restore's settings before its restart.
  QPointer<QMessageBox> restartBox_;

  bool keyPresent_ = false;
  bool leaving_ = false;  // Quitter was tapped: the flush, then the page's end
};
