#pragma once

#include <QProxyStyle>

// The application's style with one change: the arrows of a tool bar's
// extension button are read as the PNG images they are. The style itself
// reads them leaving their format to be found, which loads every image
// format plugin Qt has to ask each (over a millisecond of start-up).
class FrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style of key, as QStyleFactory names it.
    explicit FrameStyle(const QString& key);

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
