#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace messaging {

// How a message of a thread is drawn, as the thread's `kind` role gives it (`BubbleKind.InquiryRequest`
// in QML).
namespace bubble_kind {
Q_NAMESPACE
QML_NAMED_ELEMENT(BubbleKind)

enum class Value { Ordinary, InquiryRequest, InquiryAnswer };
Q_ENUM_NS(Value)

}  // namespace bubble_kind

using BubbleKind = bubble_kind::Value;

}  // namespace messaging
