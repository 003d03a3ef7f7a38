// The program: the main window first, every other window from its menu.
#include <QApplication>

#include "AllForms.h"
#include "App.h"
#include "QtBackend.h"
#include "Startup.h"

int main(int argc, char* argv[]) {
  const auto qapp = vl::qt::StartApplication(
      argc, argv,
      "vantre: no graphical session to open its windows in; start it from a desktop, or without one "
      "under a virtual screen: xvfb-run -a bash scripts/run.sh");
  QApplication::setApplicationName(vl::ProgramTitle);
  QApplication::setStyle("Fusion");

  vl::App app;
  // Every form's factory must be registered before the first Show, because Load throws
  // out_of_range for a name it does not know.
  vl::RegisterAllForms(app);
  vl::qt::QtBackend backend(app);
  app.SetBackend(&backend);
  // Showing the main window loads it, runs its Form_Load and makes it the active window.
  app.Show("Form11");
  const int rc = QApplication::exec();
  // backend is a local destroyed before app, so app goes back to its own headless back end first.
  app.SetBackend(nullptr);
  return rc;
}
