#pragma once

// Turns a hooked widget's toolkit events into window messages and runs them
// through its procedure chain. Used inside platform/ only.

#include "platform/procedure_chain.h"

#include <QCursor>
#include <QObject>

#include <memory>

namespace quenlark::platform::detail {

class MessageDispatcher final : public QObject {
public:
    // The dispatcher of `window`, made on first use; it lives as long as the window.
    static MessageDispatcher& For(QWidget* window);
    // The dispatcher of `window` when it has one.
    static MessageDispatcher* Find(const QWidget* window);
    // Every dispatcher whose chain holds a procedure.
    static std::vector<MessageDispatcher*> Active();

    ~MessageDispatcher() override;

    std::shared_ptr<ProcedureChain> Chain() const { return chain_; }
    bool IsActive() const { return active_; }

    void RequestBackgroundPaint();
    void ArmLeaveTracking();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MessageDispatcher(QWidget* window);

    void SetActive(bool active);
    void SendMinMaxInfo();
    void FollowHitTestWithCursor(const QPointF& globalPosition);
    bool StartFrameDrag(const QPointF& globalPosition);
    LResult HitTest(const QPointF& globalPosition);

    QWidget* window_;
    std::shared_ptr<ProcedureChain> chain_;
    bool active_ = false;
    bool paintRequested_ = false;
    bool leaveTracking_ = false;
    bool hadMouseTracking_ = false;
    bool cursorOverridden_ = false;
    bool hadOwnCursor_ = false;
    QCursor ownCursor_;
};

} // namespace quenlark::platform::detail
