// Page 11 of the HPF wizard: the bus address and the two serial speeds, shown only; a speed
// outside the list shows as stored and stays.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "hpfConfig_UART.h"
#include "support/hpf_screen_bench.h"

TEST(hpfConfig_UART, AddressAndSpeedsShownOnly) {
  TestSandbox box;
  ModulsCenter centre;
  // The page reaches the module centre through this singleton, so it is set before any page is
  // built and cleared at the end, before the local centre is destroyed.
  Singleton<orv_classPtr>::ptr()->modules = &centre;
  centre.start_modul_hpf();
  {
    hp_global_config_t record = hpfDefaultRecord();
    record.uart1Speed = 57600;
    PageHost<hpfConfig_UART> page(&record);
    QSignalSpy next(page.page, SIGNAL(OnEnableNextBtn(bool)));
    QSignalSpy back(page.page, SIGNAL(emit_GoSendSaveStack()));
    page.show();
    auto* orv = page.find<QComboBox>("comboBox_BpsORV");
    auto* modbus = page.find<QComboBox>("comboBox_BpsMODBUS");
    EXPECT_EQ(orv->currentText(), "57600");
    EXPECT_EQ(modbus->currentText(), "9600");
    // Both speeds are display only, and the bus address label shows the default record's 5.
    EXPECT_FALSE(orv->isEnabled() || modbus->isEnabled());
    EXPECT_EQ(orv->itemText(0), "Aucun");
    EXPECT_EQ(page.find<QLabel>("label_RS485ID")->text(), "5");
    EXPECT_FALSE(page.find<QPushButton>("pushButton_HPF_Disable")->isVisible());
    ASSERT_EQ(next.count(), 1);
    // The page signals Next as off, and the send-and-save button emits emit_GoSendSaveStack once.
    EXPECT_FALSE(next.at(0).at(0).toBool());
    QTest::mouseClick(page.find<QPushButton>("pushButton_SendSave"), Qt::LeftButton);
    EXPECT_EQ(back.count(), 1);
    page.hide();
    EXPECT_EQ(record.uart1Speed, 57600u);
    EXPECT_EQ(record.uart2Speed, 9600u);
  }
  {
    hp_global_config_t record = hpfDefaultRecord();
    // 1200 is stored outside the combo's list; neither construction, show nor hide overwrites it.
    record.uart2Speed = 1200;
    PageHost<hpfConfig_UART> page(&record);
    EXPECT_EQ(record.uart2Speed, 1200u) << "construction selects without storing";
    page.show();
    EXPECT_EQ(page.find<QComboBox>("comboBox_BpsMODBUS")->currentText(), "1200");
    page.hide();
    EXPECT_EQ(record.uart2Speed, 1200u);
  }
  Singleton<orv_classPtr>::ptr()->modules = nullptr;
}
