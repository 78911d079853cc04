// The page around the game in Chromium: its first visit on a slow line, its sound while it is hidden, and what it says
// when storage is refused. Screenshots are left in build/phone-shots.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./Phone');

/** A phone of modest speed on a modest line, as DevTools emulates it. */
const slowPhone = [
    ['Network.enable', {}],
    ['Network.emulateNetworkConditions',
        { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 3e6 / 8 }],
    ['Emulation.setCPUThrottlingRate', { rate: 4 }],
];
const upright = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };

/**
 * Runs in the page before its own scripts, and notes in `visit`, by the page's clock, each frame in which what it
 * shows has moved: the page's bar, or the game, whose every frame moves. Also when the game came on screen and whether
 * its music was there then, when the consent form could first be tapped, and when the page's bar passed half way and
 * when it filled.
 */
function watchVisit() {
    const visit = (window.visit = { moves: [], tasks: [] });
    const noteTasks = (list) => visit.tasks.push(...list.getEntries().map((task) => [task.startTime, task.duration].map(Math.round)));
    new PerformanceObserver(noteTasks).observe({ type: 'longtask', buffered: true });
    const element = (id) => document.getElementById(id);
    const game = () => window.Module?.page?.game;
    let bar, lastAccept;
    const look = () => {
        // The time that a frame is given is when it was due, which a long task may have left far behind.
        const now = performance.now();
        const isGameShown = element('cover')?.hidden && game();
        const shown = element('progress')?.position;
        if (isGameShown || (shown !== undefined && shown !== bar)) visit.moves.push(now);
        bar = shown;
        if (shown >= 0.5) visit.halfWay ??= now;
        if (element('bar')?.classList.contains('starting')) visit.starting ??= now;
        if (isGameShown && visit.onScreen === undefined) {
            visit.onScreen = now;
            visit.hadSounds = FS.analyzePath('/assets/Sounds/Music.wav').exists;
        }
        const accept = game()?.inspect('Accept')[0];
        const point = accept?.isReachable && accept.center.join();
        if (point && point === lastAccept) return (visit.firstTap = now);
        lastAccept = point;
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

/** Milliseconds since the page was asked for: its first paint, and the last byte of each file that it downloaded. */
function timesOfDownload() {
    const files = performance.getEntriesByType('resource').filter((entry) => entry.name.startsWith(location.origin));
    return {
        timeOrigin: performance.timeOrigin,
        firstPicture: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
        files: Object.fromEntries(files.map((entry) => [entry.name.split('/').pop(), entry.responseEnd])),
    };
}

/** The longest time within [start, end] that went by without a move; `times` are sorted. */
function longestStill(times, start, end) {
    const inside = [start, ...times.filter((time) => time > start && time < end), end];
    return Math.max(...inside.slice(1).map((time, index) => time - inside[index]));
}

test('a first visit on a slow line can be played before its sounds have come, and tells how soon', async (t) => {
    let pictures;
    const beforeOpening = async (phone) => {
        for (const [method, parameters] of slowPhone) await phone.devtools.send(method, parameters);
        pictures = await phone.watchPictures();
    };
    const phone = await Phone.open(t, { prepare: watchVisit, beforeOpening, ...upright });
    const visit = await phone.until('the first tap', () => phone.page.evaluate(() => window.visit.firstTap && window.visit));
    const download = await phone.page.evaluate(timesOfDownload);
    // Only the program and the assets count: the icon of the tab may be asked for again at any time.
    const ends = Object.entries(download.files).filter(([name]) => !/^Icon\./.test(name)).map(([, end]) => end);
    const downloaded = Math.max(...ends);
    const shown = pictures.map((picture) => ({ ...picture, time: picture.time * 1000 - download.timeOrigin }));
    // Counted in the page's frames, which show only what its thread has done: the light that sweeps the bar while
    // the game starts moves even while that thread is busy, and is not counted.
    const still = longestStill(visit.moves, download.firstPicture, visit.firstTap);

    const seconds = (milliseconds) => `${(milliseconds / 1000).toFixed(2)} s`;
    t.diagnostic(`first picture ${seconds(download.firstPicture)}, download done ${seconds(downloaded)} but for the ` +
        `sounds, game on screen ${seconds(visit.onScreen)}, first tap ${seconds(visit.firstTap)}, longest still ${seconds(still)}`);
    t.diagnostic(`long tasks [start, length] in ms: ${JSON.stringify(visit.tasks)}`);
    // Timings are told, not asserted: they are those of a machine that may be busy with other things.
    for (const [name, time] of [['loading-half-way', visit.halfWay], ['loading-starting', visit.starting + 400],
        ['loading-game', visit.onScreen + 300]])
        Phone.keep(name, shown.find((picture) => picture.time >= time) ?? shown.at(-1));

    await phone.tap('Accept');
    await phone.until('the consent form to go', async () => !(await phone.find('Accept'))?.isReachable);
    const soundsIn = await phone.until('the sounds', () => phone.page.evaluate(() =>
        FS.analyzePath('/assets/Sounds/Music.wav').exists && performance.now()));
    t.diagnostic(`sounds in ${seconds(soundsIn)}`);
    assert.equal(visit.hadSounds, false, 'the game started before its sounds had come');
    assert.deepEqual(phone.errors, []);
});

/** Makes the page hidden, or shows it again, as a switch to another tab or app would. */
function setHidden(isHidden) {
    for (const [name, value] of [['hidden', isHidden], ['visibilityState', isHidden ? 'hidden' : 'visible']]) {
        if (isHidden) Object.defineProperty(document, name, { configurable: true, get: () => value });
        else delete document[name];
    }
    document.dispatchEvent(new Event('visibilitychange'));
}

test('a hidden page stops its sound, and starts it again when it is shown', async (t) => {
    const phone = await Phone.open(t);
    await phone.tap('Accept');
    const sound = () => phone.page.evaluate(() => [Module.SDL2.audioContext.state, Module.SDL2.audioContext.currentTime]);
    await phone.until('sound', async () => (await sound())[0] === 'running');

    await phone.page.evaluate(setHidden, true);
    const [state, time] = await phone.until('the sound to stop', async () => (await sound())[0] !== 'running' && sound());
    await phone.page.waitForTimeout(300);
    t.diagnostic(`hidden: ${state}`);
    assert.deepEqual(await sound(), ['suspended', time], 'nothing is played meanwhile');

    await phone.page.evaluate(setHidden, false);
    await phone.until('the sound to go on', async () => (await sound())[0] === 'running');
    const [shownState, shownTime] = await sound();
    t.diagnostic(`shown again: ${shownState}`);
    await phone.until('the sound to be played', async () => (await sound())[1] > shownTime);
    assert.deepEqual(phone.errors, []);
});

test('a second visit asks again only for the page, and takes every other file from the cache', async (t) => {
    const phone = await Phone.open(t);
    // Intercepted requests would bypass the cache.
    await phone.page.unrouteAll();
    for (let visit = 0; visit < 2; ++visit) {
        await phone.page.reload();
        await phone.reach('Accept');
        // The sounds are fetched once the started page is idle: a visit that left before would leave them to the next.
        await phone.until('the sounds', () => phone.page.evaluate(() =>
            performance.getEntriesByType('resource').some((entry) => entry.name.includes('/sounds.'))));
    }
    const [page, files] = await phone.page.evaluate(() => [performance.getEntriesByType('navigation')[0].toJSON(),
        performance.getEntriesByType('resource').filter((entry) => entry.name.startsWith(location.origin))
            .map((entry) => [entry.name.split('/').pop(), entry.transferSize])]);
    t.diagnostic(`bytes over the line: page ${page.transferSize}, ${JSON.stringify(files)}`);
    assert.ok(page.transferSize > 0, 'the page is asked for anew');
    assert.ok(page.transferSize < page.encodedBodySize, 'but not sent again while it is the same');
    assert.ok(files.length >= 5);
    assert.deepEqual(files.filter(([, size]) => size > 0), [], 'everything else comes from the cache');
});

test('a refused write is told as one, however the browser refuses', async (t) => {
    const refusals = {
        'no storage at all': [() => Object.defineProperty(window, 'localStorage', {
            get() { throw new DOMException('The page is sandboxed.', 'SecurityError'); } }),
        /The preferences were not written: the browser keeps nothing for this page: SecurityError/],
        'a full storage': [() => (Storage.prototype.setItem = () => {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); }),
        /The preferences were not written: cannot write preferences\.json: QuotaExceededError/],
    };
    for (const [name, [prepare, told]] of Object.entries(refusals)) {
        await t.test(name, async (t) => {
            const phone = await Phone.open(t, { prepare });
            const lines = [];
            phone.page.on('console', (message) => lines.push(message.text()));
            await phone.page.tap('#button');
            await phone.tap('Accept');
            await phone.page.evaluate(() => dispatchEvent(new Event('pagehide')));
            const written = await phone.until('a refused write', () => lines.find((line) => /preferences were not/.test(line)));
            t.diagnostic(written);
            assert.match(written, told);
            assert.deepEqual(lines.filter((line) => /not written: cannot read/.test(line)), []);
        });
    }
});
