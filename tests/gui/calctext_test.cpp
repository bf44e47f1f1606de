#include <QtTest>
class CalcTextTest : public QObject { Q_OBJECT };
QTEST_MAIN(CalcTextTest)
#include "calctext_test.moc"
