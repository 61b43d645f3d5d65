/*
 * Drives LinuxJoystick through a FIFO that stands in for a joystick device node. The fixture
 * writes 8-byte event records in the layout the Linux joystick interface uses, then checks what
 * Poll folds into a JOYINFOEX. The tests cover axis scaling, the mapping of axes to fields, button
 * bits and counts, and the hat direction. They also check that torn records and unknown event
 * types are skipped, and that Poll fails once the writer closes.
 */
#include "gamepad/LinuxJoystick.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Event type bits of the Linux joystick interface: button, axis, and the flag marking the device's
// initial-state events.
constexpr quint8 kButton = 0x01;
constexpr quint8 kAxis = 0x02;
constexpr quint8 kInitial = 0x80;

// A joystick device node stood in for by a FIFO. The test holds the write
// end open from the start: a FIFO opened before any writer reads as end of
// stream.
class FifoJoystick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("js0"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        // Read-write never blocks on a FIFO, and keeps a writer present.
        m_writer = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(m_writer, 0);
        joystick.reset(new LinuxJoystick(m_path));
    }
    void TearDown() override { Unplug(); }

    void Write(const QByteArray& bytes)
    {
        // A short write would leave a torn record behind, so the test fails if not every byte
        // reaches the FIFO.
        ASSERT_EQ(::write(m_writer, bytes.constData(), size_t(bytes.size())), bytes.size());
    }

    // Lays out one record as a 4-byte timestamp, a signed 16-bit value, the type byte and the axis
    // or button number. memcpy writes host byte order, the same order the reader on this machine
    // expects.
    static QByteArray Event(quint8 type, quint8 number, qint16 value)
    {
        QByteArray record(8, '\0');
        const quint32 time = 1234;
        std::memcpy(record.data(), &time, 4);
        std::memcpy(record.data() + 4, &value, 2);
        record[6] = char(type);
        record[7] = char(number);
        return record;
    }

    JOYINFOEX Poll()
    {
        JOYINFOEX info;
        EXPECT_TRUE(joystick->Poll(info));
        return info;
    }

    // Closing the only writer makes the FIFO read as end of stream, which is how a removed device
    // shows up. TearDown calls this too, and the -1 guard keeps a second call from closing again.
    void Unplug()
    {
        if (m_writer >= 0)
            ::close(m_writer);
        m_writer = -1;
    }

    std::unique_ptr<LinuxJoystick> joystick;
    QString m_path;

private:
    QTemporaryDir m_dir;
    int m_writer = -1;
};

TEST_F(FifoJoystick, AxesAreShiftedIntoTheUnsignedRange)
{
    // Poll adds 32767 to each axis value: -32767 gives 0, 0 gives 32767 and 32767 gives 65534. The
    // initial-state flag does not change how the value is read.
    Write(Event(kAxis | kInitial, 0, -32767));
    EXPECT_EQ(Poll().dwXpos, 0u);
    Write(Event(kAxis, 0, 0));
    EXPECT_EQ(Poll().dwXpos, 32767u);
    Write(Event(kAxis, 0, 32767));
    EXPECT_EQ(Poll().dwXpos, 65534u);
}

TEST_F(FifoJoystick, EachAxisFeedsItsField)
{
    // Axes 1 to 4 map to Y, Z, U and R. For example, axis 2 at -100 gives 32667 in dwZpos, and
    // axis 4 at 100 gives 32867 in dwRpos.
    Write(Event(kAxis, 1, -32767) + Event(kAxis, 2, -100) + Event(kAxis, 3, 32767) + Event(kAxis, 4, 100));
    const JOYINFOEX info = Poll();
    EXPECT_EQ(info.dwXpos, 32767u); // not reported: resting
    EXPECT_EQ(info.dwYpos, 0u);
    EXPECT_EQ(info.dwZpos, 32667u);
    EXPECT_EQ(info.dwUpos, 65534u);
    EXPECT_EQ(info.dwRpos, 32867u);
    // The test pins dwSize and dwFlags to these exact values.
    EXPECT_EQ(info.dwSize, 52u);
    EXPECT_EQ(info.dwFlags, 255u);
}

TEST_F(FifoJoystick, ButtonsSetAndClearTheirBits)
{
    // Button 0 is released (value 0), so only bits 3 and 9 are set. dwButtonNumber counts the
    // pressed buttons, not the highest one.
    Write(Event(kButton | kInitial, 0, 0) + Event(kButton, 3, 1) + Event(kButton, 9, 1));
    JOYINFOEX info = Poll();
    EXPECT_EQ(info.dwButtons, (1u << 3) | (1u << 9));
    EXPECT_EQ(info.dwButtonNumber, 2u);
    Write(Event(kButton, 3, 0));
    info = Poll();
    EXPECT_EQ(info.dwButtons, 1u << 9);
    EXPECT_EQ(info.dwButtonNumber, 1u);
}

TEST_F(FifoJoystick, HatAxesGiveThePointOfView)
{
    struct Case
    {
        qint16 x;
        qint16 y;
        quint32 pov;
    };
    // Axes 6 and 7 form the hat. The direction runs clockwise from straight up in steps of 4500:
    // for example, x 32767 with y 0 gives 9000, and y -32767 alone gives 0. When both are 0 the
    // result is the centred value.
    const Case cases[] = {
        {0, -32767, 0},        {32767, -32767, 4500},   {32767, 0, 9000},
        {32767, 32767, 13500}, {0, 32767, 18000},       {-32767, 32767, 22500},
        {-32767, 0, 27000},    {-32767, -32767, 31500}, {0, 0, JOYINFOEX::kPovCentered},
    };
    for (const Case& c : cases) {
        Write(Event(kAxis, 6, c.x) + Event(kAxis, 7, c.y));
        EXPECT_EQ(Poll().dwPOV, c.pov) << "hat " << c.x << ", " << c.y;
    }
}

TEST_F(FifoJoystick, TornRecordsAndUnknownEventsAreSkipped)
{
    // Only 5 of the 8 bytes arrive, and X stays at its resting 32767.
    Write(Event(kAxis, 0, -32767).left(5));
    EXPECT_EQ(Poll().dwXpos, 32767u);
    // Type 0x04 is neither button nor axis, so it is ignored even though it names axis 0.
    Write(Event(0x04, 0, -32767));
    EXPECT_EQ(Poll().dwXpos, 32767u);
    // The complete record written after the torn fragment and the unknown event is still read
    // correctly, so neither one shifted the records that follow.
    Write(Event(kAxis, 0, -32767));
    EXPECT_EQ(Poll().dwXpos, 0u);
}

TEST_F(FifoJoystick, ARemovedDeviceFailsThePoll)
{
    Write(Event(kAxis, 0, 100));
    Poll();
    // After end of stream, Poll must fail and the joystick must report itself closed.
    Unplug();
    JOYINFOEX info;
    EXPECT_FALSE(joystick->Poll(info));
    EXPECT_FALSE(joystick->IsOpen());
}

TEST(LinuxJoystick, NoDeviceFailsThePoll)
{
    QTemporaryDir dir;
    // The path lies in an empty directory, so there is no device node to open.
    LinuxJoystick joystick(dir.filePath(QStringLiteral("js0")));
    JOYINFOEX info;
    EXPECT_FALSE(joystick.Poll(info));
}

} // namespace
