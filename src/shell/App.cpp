/*
 * Keeps named factories for the forms, the loaded instance of each, and the order in which windows
 * were last active, and reports every change to a Backend that mirrors it on a screen or keeps
 * message boxes when headless. Load creates a form on demand; Show, Hide and Unload change its
 * visibility and the activation order. User actions check the control's kind and whether it is
 * enabled and visible, then run handlers through Dispatch, which turns an escaping run-time error
 * into an "Erro:" box. A form unloaded while a handler runs is only freed once the outermost
 * Dispatch returns.
 */
#include "App.h"

#include <algorithm>
#include <stdexcept>

#include "RunTimeError.h"

namespace vl {

namespace {
// The most recently constructed live App; each App saves the previous value and puts it back when
// it is destroyed while still current.
App* g_current = nullptr;
}  // namespace

// Swapping hands over the boxes in the order they were shown and leaves the kept list empty, so
// the next call returns only newer boxes.
std::vector<MessageRecord> HeadlessBackend::TakeMessages() {
  std::vector<MessageRecord> out;
  out.swap(messages_);
  return out;
}

App::App() : previous_(g_current) { g_current = this; }

App::~App() {
  if (g_current == this) g_current = previous_;
}

App& App::Current() {
  if (!g_current) throw std::logic_error("no window system");
  return *g_current;
}

// Passing null goes back to the App's own headless back end, so backend_ is never null.
void App::SetBackend(Backend* backend) { backend_ = backend ? backend : &headless_; }

// Registering a name again replaces its factory; an instance that is already loaded is kept.
void App::Register(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

bool App::IsRegistered(const std::string& name) const { return factories_.count(name) != 0; }

Form* App::Loaded(const std::string& name) {
  auto it = forms_.find(name);
  return it == forms_.end() ? nullptr : it->second.get();
}

// A loaded form is returned as it is, without running Form_Load again; an unregistered name throws
// out_of_range.
Form& App::Load(const std::string& name) {
  if (Form* f = Loaded(name)) return *f;
  auto it = factories_.find(name);
  if (it == factories_.end()) throw std::out_of_range("unknown form " + name);
  auto form = it->second();
  Form& ref = *form;
  // The instance is stored before FormLoaded and Form_Load run, so a Load or Loaded of the same
  // name made from Form_Load finds it and no second instance is created.
  forms_[name] = std::move(form);
  backend_->FormLoaded(ref);
  ref.Form_Load();
  backend_->Refresh();
  return ref;
}

void App::Show(const std::string& name) {
  if (ended_) return;
  Form& f = Load(name);
  f.visible = true;
  backend_->FormShown(f);
  Activated(name);
}

// Loads the form if needed, so hiding a window that was never loaded loads it and runs Form_Load
// without activating it.
void App::Hide(const std::string& name) {
  if (ended_) return;
  Form& f = Load(name);
  f.visible = false;
  backend_->FormHidden(f);
  std::erase(activationOrder_, name);
  if (active_ == name) {
    active_.clear();
    if (backend_->ChoosesNextActiveWindow()) ActivateNext();
  }
}

// An unknown name is ignored. The instance is moved to discarded_ rather than destroyed, because a
// handler of this very form may still be running under Dispatch.
void App::Unload(const std::string& name, bool activateNext) {
  auto it = forms_.find(name);
  if (it == forms_.end()) return;
  backend_->FormUnloading(*it->second);
  discarded_.push_back(std::move(it->second));
  forms_.erase(it);
  std::erase(activationOrder_, name);
  if (active_ == name) {
    active_.clear();
    if (activateNext && !ended_ && backend_->ChoosesNextActiveWindow()) ActivateNext();
  }
  // Outside any handler nothing can still be using the instance, so it is freed at once.
  if (dispatchDepth_ == 0) Collect();
}

// ended_ is set first so the Unload calls below activate nothing and later Show, Hide and
// Activated calls do nothing.
void App::End() {
  if (ended_) return;
  ended_ = true;
  std::vector<std::string> names;
  // The names are copied first because Unload erases entries from forms_.
  for (auto& [n, f] : forms_) names.push_back(n);
  for (auto& n : names) Unload(n);
  backend_->EndProgram();
}

// Activating the window that is already active does nothing, so Form_Activate runs once for each
// change of the active window.
void App::Activated(const std::string& name) {
  if (ended_ || active_ == name) return;
  Form* f = Loaded(name);
  if (!f || !f->visible) return;
  active_ = name;
  std::erase(activationOrder_, name);
  // The name moves to the end of the order: with A, B, C, activating A gives B, C, A.
  activationOrder_.push_back(name);
  f->Form_Activate();
  backend_->Refresh();
}

void App::ActivateNext() {
  // The window that was active before, as a window manager would choose it.
  // Hidden and unloaded windows have left the order, so its last entry is on the screen.
  for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it) {
    Form* f = Loaded(*it);
    if (f && f->visible) {
      Activated(*it);
      return;
    }
  }
}

Form* App::ActiveForm() { return active_.empty() ? nullptr : Loaded(active_); }

std::vector<Form*> App::LoadedForms() {
  std::vector<Form*> out;
  for (auto& [n, f] : forms_) out.push_back(f.get());
  return out;
}

int App::MsgBox(const std::string& text, MsgIcon icon, const std::string& title) {
  // A message box that gives no title of its own takes the program's title.
  const MessageRecord rec{text, title.empty() ? std::string(ProgramTitle) : title, icon};
  // The screen is brought up to date before the modal box blocks.
  backend_->Refresh();
  backend_->ShowMessage(rec);
  return 1;  // OK
}

void App::Collect() { discarded_.clear(); }

// Depth counts nested handlers: its destructor restores the count even when an exception leaves
// work.
void App::Dispatch(const std::function<void()>& work) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(++d) {}
    ~Depth() { --depth; }
  };
  {
    // The inner block ends Depth's life before the depth is tested below, so the outermost call
    // sees zero and frees the discarded forms.
    const Depth inside(dispatchDepth_);
    try {
      work();
    } catch (const RunTimeError& e) {
      MsgBox(ErrorBoxText(e.Description()));
    } catch (const std::exception& e) {
      // Not the user's data but the program's own fault: no test may pass over it in silence.
      if (backend_->FailsOnProgramFault()) throw;
      MsgBox(ErrorBoxText(e.what()));
    }
  }
  if (dispatchDepth_ == 0) Collect();
  backend_->Refresh();
}

namespace {
bool Usable(const Control& c) { return c.enabled && c.visible; }
}  // namespace

// A check box is toggled through Tick and an option button is selected through Choose; a text box,
// a frame or a spinner ignores a click and gives false.
bool App::Click(const std::string& form, const std::string& control) {
  Form* f = Loaded(form);
  if (!f || ended_) return false;
  Control& c = (*f)[control];
  if (!Usable(c)) return false;
  switch (c.kind) {
    case ControlKind::CommandButton:
    case ControlKind::Menu:
    case ControlKind::Label:
    case ControlKind::Image:
    // The lambda captures by reference, which holds because Dispatch runs it before returning.
    case ControlKind::PictureBox: Dispatch([&] { f->Fire(control, Event::Click); }); return true;
    case ControlKind::CheckBox: return Tick(form, control, !c.value);
    case ControlKind::OptionButton: return Choose(form, control);
    default: return false;
  }
}

bool App::Up(const std::string& form, const std::string& control) { return Step(form, control, Event::UpClick); }

bool App::Down(const std::string& form, const std::string& control) { return Step(form, control, Event::DownClick); }

bool App::Step(const std::string& form, const std::string& control, Event arrow) {
  Form* f = Loaded(form);
  if (!f || ended_) return false;
  Control& c = (*f)[control];
  if (c.kind != ControlKind::Spinner || !Usable(c)) return false;
  Dispatch([&] { f->Fire(control, arrow); });
  return true;
}

// Unlike the other actions, this checks neither enabled nor visible and fires no handler; it only
// stores the text and refreshes.
bool App::SetText(const std::string& form, const std::string& control, const std::string& text) {
  Form* f = Loaded(form);
  if (!f || ended_) return false;
  Control& c = (*f)[control];
  if (c.kind != ControlKind::TextBox) return false;
  c.text = text;
  backend_->Refresh();
  return true;
}

bool App::Tick(const std::string& form, const std::string& control, bool ticked) {
  Form* f = Loaded(form);
  if (!f || ended_) return false;
  Control& c = (*f)[control];
  if (c.kind != ControlKind::CheckBox || !Usable(c)) return false;
  // The new value is stored before the handler runs, so the handler reads the state the user just
  // set.
  c.value = ticked;
  Dispatch([&] { f->Fire(control, Event::Click); });
  return true;
}

bool App::Choose(const std::string& form, const std::string& control) {
  Form* f = Loaded(form);
  if (!f || ended_) return false;
  Control& c = (*f)[control];
  if (c.kind != ControlKind::OptionButton || !Usable(c)) return false;
  // Option buttons form a group per container: every button in the same frame, this one included,
  // is cleared and then this one is set, so a button in another frame keeps its state.
  for (auto& other : f->Controls())
    if (other->kind == ControlKind::OptionButton && other->container == c.container) other->value = false;
  c.value = true;
  Dispatch([&] { f->Fire(control, Event::Click); });
  return true;
}

void App::CloseBox(const std::string& form) {
  Form* f = Loaded(form);
  if (!f || ended_) return;
  Dispatch([&] { f->CloseBox(); });
}

// CRLF twice separates the word from the description.
std::string ErrorBoxText(const std::string& description) { return "Erro:\r\n\r\n" + description; }

}  // namespace vl
