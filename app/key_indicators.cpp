#include "app/key_indicators.h"

#include <dlfcn.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "platform/qt/ui_text.h"

// Only the few libX11 entry points needed, looked up with dlsym. The display
// is Qt's own, so reading the indicators opens no connection of its own.
struct TKeyIndicators::X11Keyboard {
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using GetNamedIndicator = int (*)(void*, unsigned long, int*, int*, void*, int*);

    void* library = nullptr;
    void* display = nullptr;
    GetNamedIndicator getNamedIndicator = nullptr;
    unsigned long capsAtom = 0;
    unsigned long numAtom = 0;

    static X11Keyboard* Open() {
        void* display = nullptr;
#if QT_CONFIG(xcb)
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) display = x11->display();
#endif
        if (!display) return nullptr;
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return nullptr;
        auto intern = reinterpret_cast<InternAtom>(dlsym(library, "XInternAtom"));
        auto named = reinterpret_cast<GetNamedIndicator>(dlsym(library, "XkbGetNamedIndicator"));
        if (!intern || !named) {
            dlclose(library);
            return nullptr;
        }
        auto* keyboard = new X11Keyboard;
        keyboard->library = library;
        keyboard->display = display;
        keyboard->getNamedIndicator = named;
        keyboard->capsAtom = intern(display, "Caps Lock", 0);
        keyboard->numAtom = intern(display, "Num Lock", 0);
        return keyboard;
    }

    ~X11Keyboard() {
        dlclose(library);
    }

    bool State(unsigned long atom, bool fallback) const {
        int index = 0, state = 0, real = 0;
        if (!getNamedIndicator(display, atom, &index, &state, nullptr, &real)) return fallback;
        return state != 0;
    }
};

TKeyIndicators::TKeyIndicators(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

TKeyIndicators::~TKeyIndicators() {
    delete x11_;
}

void TKeyIndicators::AddTo(QStatusBar* bar) {
    auto makeLabel = [bar](const char* widest) {
        auto* label = new QLabel(bar);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) + 10);
        bar->addPermanentWidget(label);
        return label;
    };
    capsLabel_ = makeLabel("CAPS");
    numLabel_ = makeLabel("NUM");
    overtypeLabel_ = makeLabel("OVR");
    // Reading the indicators waits for the X server (four round trips); do it
    // a moment after the status bar has been painted, so that it is not part
    // of showing the frame.
    capsLabel_->installEventFilter(this);
    Show();
}

bool TKeyIndicators::eventFilter(QObject* watched, QEvent* event) {
    if (watched == capsLabel_ && event->type() == QEvent::Paint && !x11Tried_) {
        x11Tried_ = true;
        constexpr int kReadDelayMs = 100;
        QTimer::singleShot(kReadDelayMs, this, [this] {
            x11_ = X11Keyboard::Open();
            Refresh();
        });
    }
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key event that nobody takes is offered to each parent in turn; count it once.
        bool seen = key == lastKey_ && key->timestamp() == lastTimestamp_;
        lastKey_ = key;
        lastTimestamp_ = key->timestamp();
        if (!key->isAutoRepeat() && !seen) {
            if (key->key() == Qt::Key_CapsLock && !x11_) caps_ = !caps_;
            if (key->key() == Qt::Key_NumLock && !x11_) num_ = !num_;
            if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) overtype_ = !overtype_;
            if (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock ||
                key->key() == Qt::Key_Insert)
                Refresh();
        }
    } else if (event->type() == QEvent::ApplicationActivate) {
        Refresh();
    }
    return QObject::eventFilter(watched, event);
}

void TKeyIndicators::Refresh() {
    if (x11_) {
        caps_ = x11_->State(x11_->capsAtom, caps_);
        num_ = x11_->State(x11_->numAtom, num_);
    }
    Show();
}

void TKeyIndicators::Show() {
    if (!capsLabel_) return;
    auto show = [](QLabel* label, bool on, const char* text, const char* name) {
        label->setText(on ? QString::fromLatin1(text) : QString());
        label->setAccessibleName((on ? UiText::tr("%1 on") : UiText::tr("%1 off")).arg(UiText::tr(name)));
    };
    show(capsLabel_, caps_, "CAPS", QT_TRANSLATE_NOOP("UiText", "Caps Lock"));
    show(numLabel_, num_, "NUM", QT_TRANSLATE_NOOP("UiText", "Num Lock"));
    show(overtypeLabel_, overtype_, "OVR", QT_TRANSLATE_NOOP("UiText", "Overtype"));
}
