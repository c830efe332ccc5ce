/*
 * Pages through a help window without storing a page number: the visible group box is the current
 * page. The created handler leaves one page visible, and each paging handler finds it and lets
 * Show switch to its neighbour.
 */
#include "app/help_window.h"

#include "platform/ui/units.h"
#include "platform/ui/window.h"

namespace rc {
namespace {

constexpr const char* kHelpWindow = "help_window";

struct HelpPages {
  explicit HelpPages(Window& w)
      : excel(w.Get<GroupBox>(T("模块1"))),
        word(w.Get<GroupBox>(T("模块2"))),
        about(w.Get<GroupBox>(T("关于"))),
        title(w.Get<Label>(T("名称标签"))),
        previous(w.Get<Button>(T("按钮1"))),
        next(w.Get<Button>(T("按钮2"))) {}

  // Shows one page, hides the other two, sets the buttons, and shows the name label with the about page.
  void Show(GroupBox& page, bool previousEnabled, bool nextEnabled) {
    // Compares addresses, so page must be one of this object's own three boxes; any other would
    // leave all three hidden.
    for (GroupBox* p : {&excel, &word, &about}) p->SetVisible(p == &page);
    previous.SetDisabled(!previousEnabled);
    next.SetDisabled(!nextEnabled);
    // Comes after the loop, which has just settled whether the about page is visible.
    title.SetVisible(about.Visible());
  }

  GroupBox& excel;
  GroupBox& word;
  GroupBox& about;
  Label& title;
  Button& previous;
  Button& next;
};

}  // namespace

void ShowHelpWindow(const Event&) { LoadWindow(kHelpWindow); }

void ShowHelpWindowFromMenu(const Event&) { LoadWindow(kHelpWindow); }

void OnHelpWindowCreated(const Event& event) {
  Window& w = event.window;
  w.SetWidth(563);
  HelpPages pages(w);
  pages.word.SetLeft(16);
  pages.word.SetTop(16);
  pages.excel.SetLeft(16);
  pages.excel.SetTop(16);
  pages.about.SetLeft(16);
  pages.about.SetTop(96);
  // Centres the label in the narrowed window: at width 563, a label 163 wide starts at 200.
  pages.title.SetLeft((w.Width() - pages.title.Width()) / 2);
  pages.excel.SetVisible(true);
  pages.about.SetVisible(false);
  pages.title.SetVisible(false);
  pages.word.SetVisible(false);
}

void ShowNextHelpPage(const Event& event) {
  HelpPages pages(event.window);
  // The else matters: Show changes what is visible, so two separate tests would carry one click
  // from page 1 through to page 3.
  if (pages.excel.Visible()) {
    pages.Show(pages.word, true, true);
  } else if (pages.word.Visible()) {
    pages.Show(pages.about, true, false);
  }
}

void ShowPreviousHelpPage(const Event& event) {
  HelpPages pages(event.window);
  if (pages.word.Visible()) {
    pages.Show(pages.excel, false, true);
  } else if (pages.about.Visible()) {
    pages.Show(pages.word, true, true);
  }
}

}  // namespace rc
