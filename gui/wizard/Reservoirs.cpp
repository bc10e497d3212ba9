#include "Reservoirs.h"

#include "storedListItem.h"
#include "ui_Reservoirs.h"
#include "wizardCopy.h"

namespace {
const char kTypeKey[] = "CONFIG_TANK_TYPE";
const char kNumberKey[] = "CONFIG_TANK_NUMBER";
}  // namespace

Reservoirs::Reservoirs(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_Reservoirs), tankNumber(0), config(config),
      tankType(0) {
  ui->setupUi(this);
  // The items keep the language of the page's construction.
  ui->cB_NombreReservoir->addItem(tr("Aucun"), 0);
  ui->cB_NombreReservoir->addItem(tr("1 reservoir"), 1);
  ui->cB_NombreReservoir->addItem(tr("2 reservoirs"), 2);
  ui->cB_NombreReservoir->addItem(tr("3 reservoirs"), 3);
  ui->cB_NombreReservoir->addItem(tr("4 reservoirs"), 4);
  ui->image->setStyleSheet(
      QStringLiteral("image: url(%1Type_reservoir.png);").arg(QStringLiteral("gui_images/")));
  read_guiCFG();
}

Reservoirs::~Reservoirs() { delete ui; }

void Reservoirs::read_guiCFG() {
  tankType = config->get<char>(kTypeKey, 'V', kGeneral);
  tankNumber = config->get<int>(kNumberKey, 1, kGeneral);
  if (tankType == 'H') {
    ui->Horizontal->setChecked(true);
  } else if (tankType == 'V') {
    ui->Vertical->setChecked(true);
  }
  // A count the list does not offer gets an item of its own: the page shows it, and leaving
  // the page keeps it unless the technician picks another.
  showStoredItem(ui->cB_NombreReservoir, tankNumber, QString::number(tankNumber));
}

void Reservoirs::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  read_guiCFG();
}

void Reservoirs::hideEvent(QHideEvent* e) {
  cConfigurationWidget::hideEvent(e);
  tankType = ui->Horizontal->isChecked() ? 'H' : 'V';
  setWhenChanged(config, kTypeKey, 'V', tankType);

  const int count = pickedItem(ui->cB_NombreReservoir, tankNumber).toInt();
  tankNumber = count == 0 ? 1 : count;  // "Aucun" still counts one receiver
  setWhenChanged(config, kNumberKey, 1, tankNumber);
}

void Reservoirs::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
