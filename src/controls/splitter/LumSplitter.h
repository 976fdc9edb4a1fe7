#pragma once
#include "host/forms/UserControl.h"
#include <QPointer>
#include <cstdint>

namespace controls {

// Shares one rectangle of its container between two other controls of that
// container, side by side (TileMode 1) or stacked (any other mode), with a
// 45-unit gap between them. The splitter covers the whole rectangle behind
// both; dragging the gap moves the boundary.
class LumSplitter : public host::UserControl {
    Q_OBJECT
public:
    LumSplitter();

    std::int32_t HWND() const;
    std::int32_t MaxTilePercent() const { return mMaxTilePercent; }
    void setMaxTilePercent(std::int32_t alPercent);
    std::int32_t MinTilePercent() const { return mMinTilePercent; }
    void setMinTilePercent(std::int32_t alPercent);
    std::int32_t TileMode() const { return mTileMode; }
    void setTileMode(std::int32_t atTileMode);
    std::int16_t TilePercence() const { return std::int16_t(mTilePercence); }
    void setTilePercence(std::int16_t New_TilePercence);

    void AttachObjects(host::Control* oLeft, host::Control* oRight, bool InitZOrder = false);
    void Refresh() { LayoutObjects(); }

    bool isDragging() const { return mDragging; }

    // Host notifications
    void Resize() override;
    void Paint() override;
    void MouseDown(int button, int shift, double x, double y) override;
    void MouseMove(int button, int shift, double x, double y) override;
    void MouseUp(int button, int shift, double x, double y) override;
    void Terminate() override;

    QString constituentDefinition() const override { return QStringLiteral(":/splitter/LumSplitter.ctl"); }
    QSizeF designSize() const override { return {4785, 1965}; }
    const host::PropertyTableBase* propertyTable() const override;

signals:
    // After every layout pass.
    void Resized();

private:
    void InitAttachment();
    void FindSelf();
    void LayoutObjects();
    bool reaches(const host::Control* object) const;
    bool sideBySide() const { return mTileMode == 1; }
    bool inGap(double x, double y) const;
    void showResizePointer(bool resize);

    QPointer<host::Control> mSelf;
    QPointer<host::Control> mLeft;
    QPointer<host::Control> mRight;
    bool mAttached = false;
    std::int32_t mTilePercence = 0;
    std::int32_t mTileMode = 0;
    bool mDragging = false;
    std::int32_t mMinTilePercent = 0;
    std::int32_t mMaxTilePercent = 0;
};

} // namespace controls
