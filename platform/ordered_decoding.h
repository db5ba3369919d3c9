#pragma once
// Decoding many pictures on every core for work that uses them in order
// (the booklet draws its pages one after another): the pictures a little
// ahead of the one in use are decoded on a pool of one thread per core,
// while the calling thread uses each as soon as it and all before it are
// done.

#include <QThread>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <future>
#include <memory>

namespace ordereddecoding {

// Calls decode(k) for k from 0 to count - 1 on threads threads (one per
// core when 0), and use(k, result) on the calling thread in the order of k.
// When use returns false no more is begun, the decodes under way are waited
// for, and inOrder returns false; otherwise true.
template <class Result>
bool inOrder(int count, const std::function<Result(int)> &decode, const std::function<bool(int, Result)> &use,
             int threads = 0)
{
    QThreadPool pool;
    pool.setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
    // Enough ahead that every thread has the next picture at hand.
    const int ahead = 2 * pool.maxThreadCount();
    std::deque<std::future<Result>> pending;
    const auto begin = [&](int k) {
        auto task = std::make_shared<std::packaged_task<Result()>>([&decode, k] { return decode(k); });
        pending.push_back(task->get_future());
        pool.start([task] { (*task)(); });
    };
    for (int k = 0; k < std::min(ahead, count); ++k)
        begin(k);
    for (int k = 0; k < count; ++k) {
        Result result = pending.front().get();
        pending.pop_front();
        if (k + ahead < count)
            begin(k + ahead);
        if (!use(k, std::move(result)))
            return false;   // the pool waits for the decodes under way as it goes
    }
    return true;
}

} // namespace ordereddecoding
