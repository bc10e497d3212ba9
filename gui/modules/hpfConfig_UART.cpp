/*
 * Two speed lists for the configuration's uart1Speed and uart2Speed, plus the module's bus address
 * read from the HPF client. Both lists are filled with "Aucun" and the fixed speeds and disabled
 * at creation. loadConfig runs at creation and at each show; it selects the stored speeds and
 * shows the address. A list change stores its speed straight into the record and shows the list
 * again from it. The send-save button asks the wizard for its send page.
 */
#include "hpfConfig_UART.h"

#include "HpfModul.h"
#include "hpfPageSupport.h"
#include "storedListItem.h"
#include "ui_hpfConfig_UART.h"

namespace {

constexpr int kBusAddress = 132;
// The speeds offered after "Aucun", which stands for the default 9600.
const unsigned kSpeeds[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr unsigned kDefaultSpeed = 9600;

// The speed of a list's current item; each item's data is its speed, "Aucun"'s 0.
unsigned pickedSpeed(const QComboBox* list) {
  const unsigned bauds = pickedItem(list, 0u).toUInt();
  // "Aucun" is never stored as 0: its data 0 gives 9600.
  return bauds != 0 ? bauds : kDefaultSpeed;
}

// A stored speed that no item is gets an item of its own: the list shows what is in force.
void showSpeed(QComboBox* list, unsigned bauds) {
  showStoredItem(list, bauds, QString::number(bauds));
}

}  // namespace

hpfConfig_UART::hpfConfig_UART(QWidget* parent, hp_global_config_t* config)
    : cConfigurationWidget(parent), ui(new Ui::hpfConfig_UART), hpfConfig(config) {
  ui->setupUi(this);
  for (QComboBox* list : {ui->comboBox_BpsORV, ui->comboBox_BpsMODBUS}) {
    // Item 0 is "Aucun" with data 0, and each later item carries its speed as data, which
    // pickedSpeed reads back.
    list->addItem(tr("Aucun"), 0u);
    for (unsigned bauds : kSpeeds) list->addItem(QString::number(bauds), bauds);
    list->setEnabled(false);
  }
  ui->pushButton_HPF_Disable->hide();
  loadConfig();
  connect(ui->comboBox_BpsORV, SIGNAL(currentIndexChanged(int)), this, SLOT(onSet_ORV_BaupsRate(int)));
  connect(ui->comboBox_BpsMODBUS, SIGNAL(currentIndexChanged(int)), this,
          SLOT(onSet_MODBUS_BaupsRate(int)));
  connect(ui->pushButton_SendSave, SIGNAL(clicked()), this, SLOT(onReturnToSendSave()));
}

hpfConfig_UART::~hpfConfig_UART() { delete ui; }

void hpfConfig_UART::loadConfig() {
  int address = 0;
  if (HpfModul* hpf = hpfClient())
    address = static_cast<unsigned char>(hpf->getCFG_struct(kBusAddress).charValue);
  ui->label_RS485ID->setText(QString::number(address));
  onUpdate_ORV_BaupsComboBox(static_cast<int>(hpfConfig->uart1Speed));
  onUpdate_MODBUS_BaupsComboBox(static_cast<int>(hpfConfig->uart2Speed));
}

void hpfConfig_UART::onUpdate_ORV_BaupsComboBox(int bauds) {
  showSpeed(ui->comboBox_BpsORV, static_cast<unsigned>(bauds));
}

void hpfConfig_UART::onUpdate_MODBUS_BaupsComboBox(int bauds) {
  showSpeed(ui->comboBox_BpsMODBUS, static_cast<unsigned>(bauds));
}

void hpfConfig_UART::onSet_ORV_BaupsRate(int) {
  hpfConfig->uart1Speed = pickedSpeed(ui->comboBox_BpsORV);
  onUpdate_ORV_BaupsComboBox(static_cast<int>(hpfConfig->uart1Speed));
}

void hpfConfig_UART::onSet_MODBUS_BaupsRate(int) {
  hpfConfig->uart2Speed = pickedSpeed(ui->comboBox_BpsMODBUS);
  onUpdate_MODBUS_BaupsComboBox(static_cast<int>(hpfConfig->uart2Speed));
}

void hpfConfig_UART::onReturnToSendSave() { emit emit_GoSendSaveStack(); }

void hpfConfig_UART::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  emit OnEnableNextBtn(false);
  loadConfig();
}

void hpfConfig_UART::changeEvent(QEvent* e) {
  cConfigurationWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
