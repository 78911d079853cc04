// Plays the built page in Chromium. Screenshots are left in build/phone-shots.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { gzipSync } = require('node:zlib');
const { Phone, site } = require('./Phone');

const playerPosition = async (phone) => (await phone.find('Parkour Player')).position;
const distanceOnGround = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);
const wallet = async (phone) => [(await phone.find('Coins/Amount'))?.text, (await phone.find('Gems/Amount'))?.text].join();

async function runAndJump(phone) {
    const jump = await phone.reach('Jump Button');
    const stick = await phone.reach('Stick Area');
    const pushed = { x: stick.x, y: stick.y - 60 };
    const start = await playerPosition(phone);

    await phone.touch('touchStart', stick);
    await phone.touch('touchMove', pushed);
    // The jump is watched from inside the page, where no frame of it can be missed.
    const flight = phone.page.evaluate(async (ground) => {
        const airborne = [];
        for (let frame = 0; frame < 600 && airborne.length < 3; ++frame) {
            await new Promise(requestAnimationFrame);
            const position = Module.page.game.inspect('Parkour Player')[0].position;
            if (position[1] > ground + 0.3) airborne.push(position);
        }
        return airborne;
    }, start[1]);
    await phone.touch('touchStart', pushed, jump);
    const airborne = await flight;
    await phone.touch('touchEnd');
    assert.equal(airborne.length, 3, 'the second finger jumps');
    assert.ok(distanceOnGround(airborne[0], airborne[2]) > 0.02, 'while the first one runs');
}

test('the whole download is at most 5 MB gzipped', (t) => {
    const size = fs.readdirSync(site).reduce((sum, name) => sum + gzipSync(fs.readFileSync(path.join(site, name))).length, 0);
    t.diagnostic(`${size} bytes`);
    assert.ok(size <= 5_000_000);
});

test('a first visit is played by touch, and its balance outlives a reload', async (t) => {
    const phone = await Phone.open(t);
    await phone.reach('Accept');
    await phone.shoot('consent');
    await phone.tap('Accept');
    await phone.until('sound', () => phone.page.evaluate(() => Module.SDL2.audioContext.state === 'running'));
    await phone.tap('Skip Cutscene');

    await phone.reach('UI Daily Bonus Screen/Claim');
    await phone.shoot('daily-bonus');
    await phone.tap('UI Daily Bonus Screen/Claim');
    await phone.reach('Shop Button');
    await phone.until('the bonus', async () => /[1-9]/.test(await wallet(phone)));

    await runAndJump(phone);
    await phone.shoot('run');
    await phone.tap('Shop Button');
    await phone.reach('UI Shop Screen/Close');
    await phone.shoot('shop');
    await phone.page.setViewportSize({ width: 390, height: 844 });
    await phone.reach('UI Shop Screen/Close');
    await phone.shoot('shop-upright');
    await phone.tap('UI Shop Screen/Close');
    assert.ok((await phone.reach('Jump Button')).y > 600, 'the controls follow the rotation');
    await phone.shoot('run-upright');

    const balance = await wallet(phone);
    await phone.page.reload();
    await phone.tap('Skip Cutscene');
    await phone.until(`the balance ${balance}`, async () => {
        // A second visit asks for a rating, which covers the wallet.
        if ((await phone.find('Later'))?.isReachable) await phone.tap('Later');
        return (await wallet(phone)) === balance;
    });
    assert.deepEqual(phone.errors, []);
});

test('the page has the density of the screen, keeps clear of a notch and reports a lost context', async (t) => {
    const phone = await Phone.open(t, { viewport: { width: 422, height: 195 }, deviceScaleFactor: 2 });
    const centered = await phone.reach('Accept');
    assert.deepEqual(await phone.page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [844, 390]);

    await phone.page.addStyleTag({ content: '#safe-area { padding-left: 60px }' });
    await phone.until('the form to move aside', async () => (await phone.reach('Accept')).x > centered.x + 15);

    await phone.page.evaluate(() => Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
    assert.match(await phone.message(), /graphics/);
});

test('a desktop browser plays with mouse and keyboard, and stands still while it is hidden', async (t) => {
    const phone = await Phone.open(t, { viewport: { width: 640, height: 360 }, hasTouch: false, isMobile: false });
    for (const button of ['Decline', 'Skip Cutscene', 'UI Daily Bonus Screen/Claim']) await phone.click(button);
    await phone.reach('Shop Button');
    assert.equal(await phone.find('Touch Controls'), undefined);

    const start = await playerPosition(phone);
    await phone.page.keyboard.down('KeyW');
    await phone.until('the run', async () => distanceOnGround(await playerPosition(phone), start) > 0.5);

    await phone.page.evaluate(() => dispatchEvent(new Event('pagehide')));
    const paused = await playerPosition(phone);
    await phone.frames(5);
    assert.deepEqual(await playerPosition(phone), paused);
    await phone.page.evaluate(() => dispatchEvent(new Event('pageshow')));
    await phone.until('the run to go on', async () => distanceOnGround(await playerPosition(phone), paused) > 0.1);
    assert.deepEqual(phone.errors, []);
});

test('remote values are fetched and followed, and analytics are posted', async (t) => {
    // The build's settings get the test's addresses in the pack that the game starts on: a little-endian length, the
    // index [[path, size], ...] as JSON, and the files one after another.
    const prepare = () => addEventListener('DOMContentLoaded', () => Module.onRuntimeInitialized = () => {
        const pack = new Uint8Array(Module.assetPack);
        const indexSize = new DataView(pack.buffer).getUint32(0, true);
        let offset = 4 + indexSize;
        const files = JSON.parse(new TextDecoder().decode(pack.subarray(4, offset)))
            .map(([path, size]) => [path, pack.subarray(offset, (offset += size))]);
        const settings = files.find(([path]) => path === 'Settings/Build.json');
        settings[1] = new TextEncoder().encode(JSON.stringify({
            ...JSON.parse(new TextDecoder().decode(settings[1])),
            remoteConfigUrl: 'https://game.test/values',
            jsonAnalyticsUrl: 'https://game.test/events',
        }));
        const index = new TextEncoder().encode(JSON.stringify(files.map(([path, bytes]) => [path, bytes.length])));
        const parts = [new Uint8Array(4), index, ...files.map(([, bytes]) => bytes)];
        new DataView(parts[0].buffer).setUint32(0, index.length, true);
        const repacked = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
        parts.reduce((at, part) => (repacked.set(part, at), at + part.length), 0);
        Module.assetPack = repacked.buffer;
    });
    const values = { CLOUD_ENABLED: true, ADS_CONFIGURATION: 'https://game.test/document' };
    const phone = await Phone.open(t, { prepare, answers: { '/values': values } });

    await phone.tap('Accept');
    await phone.until('the linked document to be asked for', () => phone.requests.has('/document'));
    const post = await phone.until('events', () => phone.requests.get('/events'));
    assert.ok(JSON.parse(post.postData().split('\n')[0]).time);
});

test('a browser without WebGL 2 is told so', async (t) => {
    const phone = await Phone.open(t, { prepare: () => (HTMLCanvasElement.prototype.getContext = () => null) });
    assert.match(await phone.message(), /WebGL 2/);
});

test('refused storage is told, and the game can be played all the same', async (t) => {
    const prepare = () => Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('', 'SecurityError'); } });
    const phone = await Phone.open(t, { prepare });
    assert.match(await phone.message(), /progress will be lost/);
    await phone.shoot('refused-storage');
    await phone.page.tap('#button');
    await phone.tap('Accept');
    await phone.reach('Skip Cutscene');
});

test('a second tab says that the game runs in the first, and takes over once that is closed', async (t) => {
    const phone = await Phone.open(t);
    const address = phone.page.url();
    // Tabs share their locks only within one browser context.
    const context = await phone.page.context().browser().newContext({ viewport: { width: 844, height: 390 } });
    await phone.page.close();
    const [first, second] = [await context.newPage(), await context.newPage()];
    for (const page of [first, second]) page.setDefaultTimeout(120_000);
    phone.page = first;
    await first.goto(address);
    await phone.reach('Accept');

    await second.goto(address);
    assert.match(await second.locator('#message:visible').textContent(), /already running in another tab/);
    await second.screenshot({ path: path.join(__dirname, '../../build/phone-shots/second-tab.png') });

    await first.close();
    phone.page = second;
    await second.reload();
    await phone.reach('Accept');
});
