#pragma once

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QObject>
#include <QStatusBar>
#include <QtTest>

#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/frame_services.h"

// A frame that offers only its status bar.
class StatusFrame : public FrameServices {
public:
    QStatusBar bar;
    QStatusBar* StatusBar() override { return &bar; }
    void SetToolBarLayout(const std::vector<int>&) override {}
    void RestoreStandardToolBar() override {}
    void UpdateCommandStates() override {}
};

// Base of the tests of windows that live in an MDI area without the main
// frame: each test gets a fresh application context with a scripted prompter,
// a status-bar frame and a shown 1000x700 area (OpenArea in init, CloseArea in
// cleanup).
class ChildAreaTest : public QObject {
protected:
    // False when the area did not come up.
    bool OpenArea() {
        prompter_.Clear();
        context_ = std::make_unique<AppContext>(prompter_);
        frame_ = std::make_unique<StatusFrame>();
        context_->SetFrame(frame_.get());
        area_ = std::make_unique<QMdiArea>();
        area_->resize(1000, 700);
        context_->SetChildArea(area_.get());
        area_->show();
        return QTest::qWaitForWindowExposed(area_.get());
    }

    void CloseArea() {
        area_->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        area_.reset();
        context_.reset();
        frame_.reset();
    }

    ScriptedPrompter prompter_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<StatusFrame> frame_;
    std::unique_ptr<QMdiArea> area_;
};
