/*
 * Plays tone() as a sine wave on the default audio output, unless a handler has been installed.
 * play builds Int16 samples at the device's preferred rate and channel count and wraps them in a
 * QBuffer. A QAudioSink then reads from that buffer. The Playing object sits in a static, so it
 * outlives the call while the sound plays. Resetting it stops the previous tone. When there is no
 * device, no usable format or a failing sink, tone falls back to beep().
 */
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtMath>

#include <memory>

#include "common/controls/beep.h"

namespace controls {
namespace {

std::function<void(int, int)>& handler() {
    static std::function<void(int, int)> h;
    return h;
}

// The tone being played: the sink reads the samples from the buffer until it runs dry.
struct Playing {
    QByteArray samples;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
};

std::unique_ptr<Playing>& playing() {
    static std::unique_ptr<Playing> p;
    return p;
}

QByteArray sineSamples(const QAudioFormat& format, int hertz, int milliseconds) {
    const int rate = format.sampleRate();
    const int channels = format.channelCount();
    // For example, 48000 Hz for 100 ms gives 4800 frames.
    const qint64 frames = qint64(rate) * milliseconds / 1000;
    QByteArray out(static_cast<qsizetype>(frames * channels * sizeof(qint16)), Qt::Uninitialized);
    auto* sample = reinterpret_cast<qint16*>(out.data());
    // A few milliseconds of fade at both ends keep the tone from clicking.
    const qint64 fade = std::min<qint64>(frames / 2, rate / 200);
    for (qint64 i = 0; i < frames; ++i) {
        double level = 0.4;
        if (i < fade)
            level *= double(i) / fade;
        else if (frames - i < fade)
            level *= double(frames - i) / fade;
        const auto value =
            static_cast<qint16>(level * 32767 * qSin(2 * M_PI * hertz * double(i) / rate));
        for (int c = 0; c < channels; ++c)
            *sample++ = value;
    }
    return out;
}

bool play(int hertz, int milliseconds) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    // The old sink is destroyed before the new one starts, which cuts the tone still playing.
    playing().reset();
    auto p = std::make_unique<Playing>();
    p->samples = sineSamples(format, hertz, milliseconds);
    // The buffer points into samples, so both must live in the same Playing. On a start error, p
    // is destroyed on return and playing() stays empty.
    p->buffer.setBuffer(&p->samples);
    p->buffer.open(QIODevice::ReadOnly);
    p->sink = std::make_unique<QAudioSink>(device, format);
    p->sink->start(&p->buffer);
    if (p->sink->error() != QAudio::NoError)
        return false;
    playing() = std::move(p);
    return true;
}

}  // namespace

void tone(int hertz, int milliseconds) {
    if (handler())
        handler()(hertz, milliseconds);
    else if (!play(hertz, milliseconds))
        beep();
}

void setToneHandler(std::function<void(int, int)> h) {
    handler() = std::move(h);
}

}  // namespace controls
