#pragma once
#include "host/forms/Container.h"
#include "host/forms/IntrinsicControl.h"
#include "host/values/StdPicture.h"
#include <QImage>
#include <QWidget>

namespace host {

class PictureBox;

class PictureBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureBoxWidget(PictureBox& owner) : mOwner(owner) { }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    PictureBox& mOwner;
};

// VB.PictureBox: a container with a drawing surface. With AutoRedraw on,
// every drawing call goes into a persistent image (the one tests read) and
// painting the widget copies it; with it off, drawing goes into the same
// image and the widget is repainted from it as well, so nothing is lost.
// Coordinates are in the box's own scale (twips unless the code sets one).
class PictureBox : public IntrinsicControl, public Container {
    Q_OBJECT
public:
    PictureBox();

    // Where Print leaves the print position: at the start of the next line,
    // or right behind the text (VB's trailing semicolon).
    enum PrintEnd { NewLine, SameLine };

    bool AutoRedraw() const { return mAutoRedraw; }
    void setAutoRedraw(bool on) { mAutoRedraw = on; }
    int BorderStyle() const { return mBorderStyle; }
    void setBorderStyle(int style);
    PictureRef Picture() const { return mPicture; }
    void setPicture(PictureRef picture);
    void setBackColor(std::int32_t color) override;
    double CurrentX() const { return mCurrentX; }
    double CurrentY() const { return mCurrentY; }
    void setCurrentX(double x) { mCurrentX = x; }
    void setCurrentY(double y) { mCurrentY = y; }
    int DrawWidth() const { return mDrawWidth; }
    void setDrawWidth(int w) { mDrawWidth = std::max(1, w); }
    bool FontUnderline() const { return mFont && mFont->Underline; }
    void setFontUnderline(bool on);
    int MousePointer() const { return mMousePointer; }
    void setMousePointer(int pointer);
    PictureRef MouseIcon() const { return mMouseIcon; }
    void setMouseIcon(PictureRef icon);

    // Drawing
    void Cls();
    void PSet(double x, double y, std::int32_t color);
    void Line(double x1, double y1, double x2, double y2, std::int32_t color, bool box = false, bool fill = false);
    void Print(const QString& text, PrintEnd end = NewLine);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    void PaintPicture(const StdPicture& picture, double x, double y);
    PictureRef Image() const; // the persistent image as a picture

    const QImage& surface() const { return mImage; }
    QImage& surface() { return mImage; }
    void refreshWidget(); // repaints when the event loop next runs
    void Refresh();       // repaints now, so the image shows before the caller goes on

    QWidget* clientWidget() const override { return widget(); }
    Form* hostForm() override { return parentForm(); }
    FontRef containerFont() const override { return mFont; }

    const PropertyTableBase* propertyTable() const override;

signals:
    void Click();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

private:
    friend class PictureBoxWidget;
    void fitImage();
    QSize surfaceSize() const;
    QPointF toPixel(double x, double y) const;
    void applyCursor();

    bool mAutoRedraw = false;
    int mBorderStyle = 1;
    PictureRef mPicture;
    double mCurrentX = 0, mCurrentY = 0;
    int mDrawWidth = 1;
    int mMousePointer = 0;
    PictureRef mMouseIcon;
    QImage mImage;
};

} // namespace host
