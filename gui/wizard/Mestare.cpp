/*
 * Wizard page that tares the weighing column. After the technician confirms, a cMestareThread
 * worker runs the tare, reports its progress to the bar and ends in OnThreadTerminate. A positive
 * result is stored with its date in the wizard's copy and logged in the journal. The Next button
 * is enabled only once a tare of at least 1 g is stored or measured. read_guiCFG also shows the
 * minimum tare to expect, which is (receiver height or diameter + 120 mm) times the tube's grams
 * per millimetre.
 */
#include "Mestare.h"

#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>

#include <cstring>
#include <string>

#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "cMestareThread.h"
#include "cardWorker.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "orv_configFile.h"
#include "ui_Mestare.h"
#include "wizardCopy.h"

namespace {
// 5 minutes, handed to OnReloadTimer when a tare starts.
constexpr int kTimeoutMs = 300000;
// Journal event of a column tare.
constexpr int kEventTare = 1009;
// The column length counts 120 mm of fittings besides the receiver's height or diameter.
constexpr int kFittingsMm = 120;

// Grams per millimetre of the column tubes, by their exact type text.
double tubeFactor(const char* type) {
  if (std::strcmp(type, "40x2") == 0) return 2.604;
  if (std::strcmp(type, "1 5/8") == 0) return 1.67;
  if (std::strcmp(type, "1 5/8 K65") == 0) return 2.915;
  // Any other type text gives 0, so the hint then reads 0 gr.
  return 0.0;
}
}  // namespace

Mestare::Mestare(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_Mestare), config(config), worker(nullptr),
      cardType(0) {
  ui->setupUi(this);
  read_guiCFG();
}

Mestare::~Mestare() {
  finishCardWorker(worker, this);
  delete ui;
}

void Mestare::showTare(int grams) {
  ui->labelpoidmesure->setText(tr("%1").arg(grams) + tr(" gr"));
}

void Mestare::read_guiCFG() {
  // The card type is taken on each show and picks the worker's speed when a tare starts.
  cardType = config->get<int>("z2_CM_TYPE", 1, kGeneral);
  ui->progressBartare->setValue(0);
  ui->labelpoidmesure->clear();
  ui->labelerrcom->hide();
  const int tare = config->get<int>("CONFIG_COLUMN_TARE", 0, kGeneral);
  // Without a stored tare the technician cannot go on until a tare succeeds.
  if (tare < 1) {
    emit OnEnableNextBtn(false);
  } else {
    emit OnEnableNextBtn(true);
    showTare(tare);
  }
  int length;
  // A horizontal receiver counts its diameter, truncated to whole millimetres. Example: a vertical
  // 1500 mm receiver with "1 5/8" tubes gives (1500 + 120) × 1.67 = 2705.4 g.
  if (config->get<char>("CONFIG_TANK_TYPE", 'V', kGeneral) == 'V')
    length = config->get<int>("CONFIG_HEIGHT", 1500, kGeneral);
  else
    length = static_cast<int>(config->get<double>("CONFIG_DIAMETRE", 500.0, kGeneral));
  const double factor = tubeFactor(config->getCString("CONFIG_COLUMN_TYPE", "1 5/8", kGeneral));
  const float expected = static_cast<float>((length + kFittingsMm) * factor);
  ui->label_Tare->setStyleSheet(QStringLiteral("QLabel { color:#0000ff;}"));
  ui->label_Tare->setText(
      tr("Normalement la tare est superieur a  %1 gr").arg(QString::number(expected, 'g', 6)));
}

void Mestare::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  read_guiCFG();
}

void Mestare::hideEvent(QHideEvent* e) { cConfigurationWidget::hideEvent(e); }

void Mestare::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void Mestare::on_TareButton_clicked() {
  // The button stays disabled until the question is answered No or the worker ends, so only one
  // tare runs at a time.
  ui->TareButton->setEnabled(false);
  QMessageBox question(QMessageBox::Warning, tr("ATTENTION Lancer la TARE ?"),
                       tr("Lancer la procedure de TARE ?!\netes vous sûr?"),
                       QMessageBox::Yes | QMessageBox::No);
  // The wizard, and this page with it, may be left while the question is up.
  const QPointer<Mestare> alive(this);
  const int answer = question.exec();
  // If the page was destroyed during exec, nothing of it may be touched.
  if (!alive) return;
  if (answer == QMessageBox::No) {
    ui->TareButton->setEnabled(true);
    return;
  }
  ui->labelerrcom->hide();
  ui->labelpoidmesure->clear();
  ui->progressBartare->setValue(0);
  OnReloadTimer(kTimeoutMs);
  // The previous worker is dropped before the pointer is reused for the new one.
  dropFinishedWorker(worker);
  worker = nullptr;
  // The worker does not use the speed; the copy's is handed over, since the V2 client
  // exists only when the card answered at start-up.
  const int speed = cardType == 2 ? config->get<int>("z2_CM_UART2_SPEED", 9600, kCardSection) : 2400;
  worker = new cMestareThread(speed, cardType, this);
  connect(worker, &cMestareThread::OnThreadTerminate, this, &Mestare::OnThreadTerminate);
  connect(worker, &cMestareThread::OnThreadChangePercent, this, &Mestare::OnThreadChangePercent);
  worker->start(QThread::InheritPriority);
}

void Mestare::OnThreadChangePercent(long aMax, long aMin, long aValue) {
  showWorkerProgress(ui->progressBartare, aMax, aMin, aValue);
}

void Mestare::OnThreadTerminate(bool aStatus, int Val) {
  ui->TareButton->setEnabled(true);
  // A failure or a non-positive weight shows the communication error and keeps the stored tare and
  // the Next button as they were.
  if (!aStatus || Val < 1) {
    ui->labelerrcom->show();
    return;
  }
  showTare(Val);
  config->set<int>("CONFIG_COLUMN_TARE", Val, kGeneral);
  // The journal keeps the tare even when the wizard is cancelled afterwards.
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  ORV_fileManip* files = core ? core->ORV_fileManip_Ptr() : nullptr;
  if (files) files->write_logfile(kEventTare, "TARE", nullptr, nullptr);
  // The date is stored as day/month/year with 24-hour time, in the French locale.
  const QDateTime now = QDateTime::fromSecsSinceEpoch(orv::wallClockNow());
  config->set<std::string>(
      "CONFIG_TARE_DATE",
      QLocale(QLocale::French).toString(now, QStringLiteral("dd/MM/yyyy HH:mm:ss")).toStdString(),
      kGeneral);
  emit OnEnableNextBtn(true);
}
