// The saving page: its title, and the progress bar that any thread may move.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QThread>

#include "Enregistrement.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"

namespace {
// Looks the bar up by its object name; findChild gives null when no child has that name, and every
// caller dereferences the result straight away.
QProgressBar* progress(QWidget& page) { return page.findChild<QProgressBar*>("enrgprogressBar"); }
QLabel* headerLabel(QWidget& page) { return page.findChild<QLabel*>("labelentete"); }
}  // namespace

// The steps depend on their order: the value set from the GUI thread is 7, then showing the page
// clears it, and the spy must exist before hide.
TEST(Enregistrement, TitleAndBarFollowTheReportedProgress) {
  testApplication();
  TestSandbox sandbox;
  WorkingDirectory cwd(prepareOrvqtWorkDir(sandbox));
  Enregistrement page(nullptr);
  EXPECT_EQ(headerLabel(page)->text().toStdString(), "Enregistrement de la configuration ");
  EXPECT_EQ(headerLabel(page)->font().pointSize(), 18);
  EXPECT_TRUE(headerLabel(page)->font().bold());
  EXPECT_EQ(headerLabel(page)->alignment(), Qt::AlignCenter);
  EXPECT_EQ(progress(page)->value(), 0);
  EXPECT_EQ(page.size(), QSize(640, 430));
  EXPECT_EQ(page.windowTitle().toStdString(), "Form");

  // From another thread the bar moves once the GUI thread handles the queued call.
  std::unique_ptr<QThread> worker(QThread::create([&page] { page.SetProgressValue(3, 10); }));
  worker->start();
  // The thread is joined before processEvents, so the queued call is already posted and this one
  // pass delivers it.
  worker->wait();
  QCoreApplication::processEvents();
  EXPECT_EQ(progress(page)->maximum(), 10);
  EXPECT_EQ(progress(page)->value(), 3);
  page.SetProgressValue(7, 10);  // from the GUI thread: at once
  EXPECT_EQ(progress(page)->value(), 7);

  page.show();
  // Showing the page clears the value to 0 but keeps the maximum of 10 set earlier.
  EXPECT_EQ(progress(page)->value(), 0);
  EXPECT_EQ(progress(page)->maximum(), 10);
  page.SetProgressValue(4, 10);
  saveScreen(&page, "Enregistrement");
  // The spy is made just before hide so that it counts only the emission hide makes, with 300000.
  QSignalSpy timeouts(&page, SIGNAL(OnReloadConfTimerSignal(int)));
  page.hide();
  ASSERT_EQ(timeouts.count(), 1);
  EXPECT_EQ(timeouts.at(0).at(0).toInt(), 300000);

  headerLabel(page)->setText("x");
  // A LanguageChange event sent to the page retranslates its label and overwrites the "x" set
  // above.
  QEvent change(QEvent::LanguageChange);
  QApplication::sendEvent(&page, &change);
  EXPECT_EQ(headerLabel(page)->text().toStdString(), "Enregistrement de la configuration ");
}
