#include "normalcomcontroller.h"

#include "internal/serialspeed.h"
#include "zellog.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/serial_port.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

struct NormalComController::Private
{
    boost::asio::io_context m_ios;
    boost::asio::serial_port m_serial{m_ios};
    std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::shared_ptr<std::thread> ioThread;
    // Left uninitialised: a read touches only what it receives, not the whole chunk for
    // every port.
    std::unique_ptr<char[]> readBuffer{new char[kReadChunk]};
    // Completions of reads armed before the latest open() are stale.
    std::atomic<uint64_t> generation{0};
    std::atomic<bool> readArmed{false};
    std::atomic<uint64_t> appliedRate{0};
    std::mutex controlMutex;
    // Guards the descriptor between a write and the port's closing (writes may come from
    // the I/O thread itself, which a close waits for).
    std::mutex fdMutex;
};

NormalComController::NormalComController(const std::string &linkPortDesc)
    : ComControllerBase(linkPortDesc)
    , d(std::make_unique<Private>())
{
}

NormalComController::~NormalComController()
{
    m_bIsOpen = false;
    stopIo();
    ZEL_LOG_INFO("~NormalComController destructing ok!-linkPortDesc:%s\n", m_strLinkPortDesc.c_str());
}

void NormalComController::setComBaudRate(const uint64_t &baudRate)
{
    m_nbaudRate = baudRate;
}

uint64_t NormalComController::appliedBaudRate() const
{
    return d->appliedRate;
}

bool NormalComController::applyOptions(std::string &error)
{
    using boost::asio::serial_port_base;
    const auto rate = static_cast<uint32_t>(m_nbaudRate.load());
    boost::system::error_code ec;
    if (needsAnyRateSpeed(rate)) {
        const int result = setSerialSpeedAnyRate(d->m_serial.native_handle(), rate);
        if (result != 0) {
            error = "termios2 speed: errno " + std::to_string(result);
            return false;
        }
    } else {
        d->m_serial.set_option(serial_port_base::baud_rate(rate), ec);
        // Rates without a termios constant go through termios2.
        if (ec && setSerialSpeedAnyRate(d->m_serial.native_handle(), rate) != 0) {
            error = ec.message();
            return false;
        }
    }
    d->m_serial.set_option(serial_port_base::parity(serial_port_base::parity::none), ec);
    if (!ec)
        d->m_serial.set_option(serial_port_base::stop_bits(serial_port_base::stop_bits::one), ec);
    if (!ec)
        d->m_serial.set_option(serial_port_base::character_size(8), ec);
    if (!ec)
        d->m_serial.set_option(serial_port_base::flow_control(serial_port_base::flow_control::none), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    d->appliedRate = rate;
    return true;
}

void NormalComController::open()
{
    std::lock_guard<std::mutex> lock(d->controlMutex);
    if (m_bIsOpen) {
        // A rate changed since the last opening (the serial probe tries several) is
        // applied now; nothing else changes.
        if (d->appliedRate != m_nbaudRate) {
            std::string error;
            if (!applyOptions(error))
                ZEL_LOG_ERROR("open exception,errMsg:%s", error.c_str());
        }
        return;
    }
    const std::string name = portName();
    ZEL_LOG_DEBUG("open,strSerialPortName:%s,m_nbaudRate:%llu", name.c_str(),
                  static_cast<unsigned long long>(m_nbaudRate.load()));
    if (!d->m_serial.is_open()) {
        boost::system::error_code ec;
        d->m_serial.open(name, ec);
        if (ec || !d->m_serial.is_open()) {
            ZEL_LOG_ERROR("open failed!- error_code:%d, errMsg:%s", ec.value(), ec.message().c_str());
            if (ec.value() == EBUSY)
                setHeldElsewhere(m_strLinkPortDesc, true);
            return;
        }
        // One program at a time on a port: two readers would split the device's replies.
        // The advisory lock refuses every other opener that takes it (root too) and ends
        // with the process. No TIOCEXCL: that flag outlives a killed server for as long as
        // another process (a bridge, an emulator) keeps the terminal open, and then
        // refuses the server started again unless it runs as root.
        const int fd = d->m_serial.native_handle();
        // A program the server starts (its companion) must not inherit the descriptor, or
        // the lock would outlive the server.
        ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            boost::system::error_code ignored;
            d->m_serial.close(ignored);
            ZEL_LOG_ERROR("open failed!- port %s is held by another program (lock: %s)", name.c_str(),
                          std::strerror(error));
            setHeldElsewhere(m_strLinkPortDesc, true);
            return;
        }
        setHeldElsewhere(m_strLinkPortDesc, false);
    }
    std::string error;
    if (!applyOptions(error)) {
        boost::system::error_code ignored;
        d->m_serial.close(ignored);
        ZEL_LOG_ERROR("open exception,errMsg:%s", error.c_str());
        return;
    }
    m_bIsOpen = true;
    if (!startReadDataThread()) {
        m_bIsOpen = false;
        boost::system::error_code ignored;
        d->m_serial.close(ignored);
    }
    ZEL_LOG_DEBUG("linkPortDesc: %s,ok!-m_emBaudRate:%llu.", m_strLinkPortDesc.c_str(),
                  static_cast<unsigned long long>(m_nbaudRate.load()));
}

bool NormalComController::startReadDataThread()
{
    if (d->ioThread && d->ioThread->joinable())
        return d->readArmed || read_from_serial();
    m_bIsThreadExitCmd = false;
    if (!read_from_serial())
        return false;
    d->work = std::make_unique<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>(
        d->m_ios.get_executor());
    d->ioThread = std::make_shared<std::thread>([this] { initAsioIOServer(); });
    return true;
}

bool NormalComController::read_from_serial()
{
    const uint64_t generation = d->generation;
    try {
        d->readArmed = true;
        d->m_serial.async_read_some(boost::asio::buffer(d->readBuffer.get(), kReadChunk),
                                    [this, generation](const boost::system::error_code &ec, std::size_t count) {
                                        handle_read(generation, ec.value(), ec ? ec.message() : std::string(), count);
                                    });
    } catch (const std::exception &e) {
        d->readArmed = false;
        ZEL_LOG_ERROR("async_read_some -linkPort:%s,errCode:%d,errMsg:%s ", m_strLinkPortDesc.c_str(), -1, e.what());
        return false;
    }
    return true;
}

void NormalComController::initAsioIOServer()
{
    // The work guard keeps run() blocked while no read is armed (after a read error),
    // so the thread sleeps instead of turning.
    while (!m_bIsThreadExitCmd) {
        try {
            d->m_ios.run();
            break;
        } catch (const boost::system::system_error &e) {
            m_bIsOpen = false;
            ZEL_LOG_ERROR("initAsioIOServer errCode:%d,errMsg:%s ", e.code().value(), e.what());
            break;
        } catch (const std::exception &e) {
            ZEL_LOG_ERROR("initAsioIOServer,error msg:%s", e.what());
            m_bIsOpen = false;
            break;
        }
    }
    ZEL_LOG_DEBUG("NormalComController's port:%s initAsioIOServer exit !\n", m_strLinkPortDesc.c_str());
}

void NormalComController::handle_read(uint64_t generation, int error, const std::string &message, std::size_t count)
{
    if (generation != d->generation)
        return;
    d->readArmed = false;
    if (m_bIsThreadExitCmd) {
        ZEL_LOG_INFO("m_bIsThreadExitCmd ,linkPortDesc:%s", m_strLinkPortDesc.c_str());
        return;
    }
    if (error != 0) {
        ZEL_LOG_ERROR("handle_read errCode:%d,errMsg:%s ", error, message.c_str());
        // No new read: the port is gone until the core opens the link again.
        reportOffline();
        return;
    }
    ZEL_LOG_DEBUG("handle_read ok!");
    if (count > 0) {
        const std::string bytes(d->readBuffer.get(), std::min(count, kReadChunk));
        ZEL_LOG_HEX(LOGLEVEL_DEBUG, bytes);
        ZEL_LOG_DEBUG("recv data,curTotalSize:%zu,recv.size:%zu", static_cast<std::size_t>(m_nRecvDataLen.load()), count);
        if (onAnalyze_recvDeviceData(bytes) == 0)
            ZEL_LOG_DEBUG("Com package OK,timer and serial_port is will Cancel!");
    }
    if (!read_from_serial()) {
        ZEL_LOG_ERROR("handle_read error!");
        read_from_serial();
    }
}

void NormalComController::stopIo()
{
    std::lock_guard<std::mutex> lock(d->controlMutex);
    m_bIsThreadExitCmd = true;
    ++d->generation;
    boost::system::error_code ec;
    d->work.reset();
    try {
        d->m_ios.stop();
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("linkPortDesc:%s - m_ios.stop has exception ,errMsg:%s\n", m_strLinkPortDesc.c_str(), e.what());
    }
    if (d->ioThread) {
        ZEL_LOG_DEBUG("NormalComController thread runningStatus:%d,-linkPortDesc:%s ", d->ioThread->joinable() ? 1 : 0,
                      m_strLinkPortDesc.c_str());
        try {
            if (d->ioThread->joinable()) {
                if (d->ioThread->get_id() == std::this_thread::get_id())
                    d->ioThread->detach();
                else
                    d->ioThread->join();
            }
        } catch (const std::exception &e) {
            ZEL_LOG_ERROR("linkPortDesc:%s - wait thread exit has exception ,errMsg:%s\n", m_strLinkPortDesc.c_str(),
                          e.what());
        }
        d->ioThread.reset();
    }
    std::lock_guard<std::mutex> fdLock(d->fdMutex);
    // A stop also runs before every open and again on destruction, when the port is
    // already closed: cancelling a closed port only fails with a bad descriptor.
    if (d->m_serial.is_open()) {
        d->m_serial.cancel(ec);
        if (ec)
            ZEL_LOG_ERROR("linkPortDesc:%s - m_serial.cancel  has exception ,errMsg:%s\n", m_strLinkPortDesc.c_str(),
                          ec.message().c_str());
        // Released outright: a copy of the descriptor in a forked process would keep it.
        ::flock(d->m_serial.native_handle(), LOCK_UN);
        d->m_serial.close(ec);
        if (ec)
            ZEL_LOG_ERROR("linkPortDesc:%s - m_serial.close  has exception ,errMsg:%s\n", m_strLinkPortDesc.c_str(),
                          ec.message().c_str());
    }
    // Drops the cancelled completions, which belong to the old generation.
    try {
        d->m_ios.restart();
        d->m_ios.poll();
        d->m_ios.restart();
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("linkPortDesc:%s - m_ios.reset has exception ,errMsg:%s\n", m_strLinkPortDesc.c_str(), e.what());
    }
    d->readArmed = false;
}

void NormalComController::close()
{
    // The port is released, not kept open: a closed link holds no device file.
    m_bIsOpen = false;
    ZEL_LOG_DEBUG("NormalComController::close!-PortName: %s", m_strLinkPortDesc.c_str());
    stopIo();
}

uint64_t NormalComController::read(std::string &target, uint64_t offset, uint64_t length)
{
    if (!m_bIsOpen)
        return 0;
    return takeReceived(target, offset, length);
}

int NormalComController::write(const std::string &data, uint64_t offset, uint64_t length)
{
    try {
        ZEL_LOG_DEBUG("\nZelSerialPort write_to_serial begin...,m_nbaudRate:%llu", static_cast<unsigned long long>(m_nbaudRate.load()));
        // Only bytes that arrive after this write are its reply.
        clearReceived();
        if (!m_bIsOpen || length == 0 || offset > data.size() || length > data.size() - offset) {
            ZEL_LOG_ERROR("Serialport writedata error len: %llu, nWriteRet: %d, port: %s,error_code:%d,error_Msg",
                          static_cast<unsigned long long>(length), 0, m_strLinkPortDesc.c_str(), 0);
            return kWriteFailed;
        }
        std::unique_lock<std::mutex> fdLock(d->fdMutex);
        if (!d->m_serial.is_open())
            return kWriteFailed;
        const int fd = d->m_serial.native_handle();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteDeadlineMs);
        uint64_t written = 0;
        int error = 0;
        while (written < length) {
            const ssize_t n = ::write(fd, data.data() + offset + written, length - written);
            if (n > 0) {
                written += static_cast<uint64_t>(n);
                continue;
            }
            error = n < 0 ? errno : EIO;
            if (error == EINTR)
                continue;
            if (error == EAGAIN || error == EWOULDBLOCK) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                pollfd p{fd, POLLOUT, 0};
                if (left.count() > 0 && ::poll(&p, 1, static_cast<int>(left.count())) > 0)
                    continue;
                error = ETIMEDOUT;
            }
            break;
        }
        if (written == length) {
            ZEL_LOG_DEBUG("serialport writedata end!!! nLen: %llu, nRet: %llu, port: %s,m_nbaudRate:%llu",
                          static_cast<unsigned long long>(length), static_cast<unsigned long long>(written),
                          m_strLinkPortDesc.c_str(), static_cast<unsigned long long>(m_nbaudRate.load()));
            return 0;
        }
        fdLock.unlock();
        ZEL_LOG_ERROR("Serialport writedata error len: %llu, nWriteRet: %llu, port: %s,error_code:%d,error_Msg%s",
                      static_cast<unsigned long long>(length), static_cast<unsigned long long>(written),
                      m_strLinkPortDesc.c_str(), error, std::strerror(error));
        // Part of a frame on the line leaves the device out of step: the link ends.
        reportOffline();
        return kWriteFailed;
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("write failed,error msg:%s", e.what());
        return kWriteFailed;
    }
}

int NormalComController::onAnalyze_recvDeviceData(const std::string &bytes)
{
    if (bytes.empty())
        return kEmptyBytesCode;
    return deliverReceived(bytes, kNoConsumerCode);
}
