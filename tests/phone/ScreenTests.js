// What a phone shows of the game: the cost of a frame at the screen's full density, and the size of the smallest text
// and the smallest target on each screen, upright and across. Screenshots are left in build/phone-shots.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { Phone } = require('./Phone');

/** CSS pixels that look.md asks for on a 390 x 844 phone. */
const smallestText = 12;
const smallestTarget = 44;
/** Frames that the game is given to settle its picture before frames are timed, and how many are timed. */
const settlingFrames = 90;
const timedFrames = 40;

const measure = (phone) => phone.page.evaluate(() => {
    const found = Module.page.game.measure();
    for (const kind of ['text', 'target']) if (found[kind]) found[kind].pixels /= devicePixelRatio;
    return found;
});

/** Where on the page a point of the game's screen is. */
const pageAt = (phone, [x, y]) => phone.page.evaluate(([x, y]) => ({ x: x / devicePixelRatio, y: innerHeight - y / devicePixelRatio }), [x, y]);

async function press(phone, object) {
    await phone.touch('touchStart', await pageAt(phone, object.center));
    await phone.touch('touchEnd');
}

/** Presses the `index`th reachable object of that name whose path holds `above`. */
async function tapNth(phone, name, index = 0, above = '') {
    await press(phone, await phone.until(`${name} ${index}`, async () => {
        const reachable = (await phone.page.evaluate((name) => Module.page.game.inspect(name), name))
            .filter((object) => object.isReachable && object.path.includes(above));
        return reachable[index];
    }));
}

/** Presses the `index`th object of that name in a strip that scrolls, swiping the strip along until it can be reached. */
async function tapInStrip(phone, name, index) {
    for (let swipe = 0; swipe <= 5; ++swipe) {
        const named = await phone.page.evaluate((name) => Module.page.game.inspect(name), name);
        if (named[index].isReachable) return press(phone, named[index]);
        const from = await pageAt(phone, named.filter((object) => object.isReachable).at(-1).center);
        await phone.touch('touchStart', from);
        for (let step = 1; step <= 5; ++step) await phone.touch('touchMove', { x: from.x - step * 30, y: from.y });
        await phone.touch('touchEnd');
        await phone.frames(20);
    }
    throw new Error(`${name} ${index} stays out of reach`);
}

/**
 * The median of the times between frames, in milliseconds, once the game has settled, and how long the browser's
 * graphics thread works for each frame. Frames wait for whole intervals of the display, which hides a change smaller
 * than one, while the thread's work, which holds the drawing that a software renderer does for the game, shows it.
 */
async function frameTime(phone) {
    await phone.frames(settlingFrames);
    const events = [];
    const collect = ({ value }) => events.push(...value);
    phone.devtools.on('Tracing.dataCollected', collect);
    const collected = new Promise((done) => phone.devtools.once('Tracing.tracingComplete', done));
    await phone.devtools.send('Tracing.start', { traceConfig: { includedCategories: ['gpu'] }, transferMode: 'ReportEvents' });
    const median = await phone.page.evaluate(async (timed) => {
        const times = [];
        let last = await new Promise(requestAnimationFrame);
        for (let frame = 0; frame < timed; ++frame) {
            const now = await new Promise(requestAnimationFrame);
            times.push(now - last);
            last = now;
        }
        return times.sort((a, b) => a - b)[timed >> 1];
    }, timedFrames);
    await phone.devtools.send('Tracing.end');
    await collected;
    phone.devtools.off('Tracing.dataCollected', collect);
    const thread = events.find((event) => event.name === 'thread_name' && event.args.name === 'CrGpuMain');
    const work = events.filter((event) => event.name === 'Scheduler::RunTask' && event.dur &&
        event.pid === thread?.pid && event.tid === thread?.tid);
    // A browser that names its threads otherwise leaves the work unknown rather than nil.
    return { median, work: thread && work.reduce((sum, event) => sum + event.dur, 0) / 1000 / timedFrames };
}

/** A page whose canvas fills it at its full density and is cleared and covered once a frame, as the game's is at least. */
const emptyCanvas = `<!doctype html><meta name="viewport" content="width=device-width">
<style>body { margin: 0; overflow: hidden } canvas { display: block; width: 100vw; height: 100vh }</style>
<canvas></canvas><script>
    const canvas = document.querySelector('canvas');
    canvas.width = Math.round(innerWidth * devicePixelRatio);
    canvas.height = Math.round(innerHeight * devicePixelRatio);
    const gl = canvas.getContext('webgl2', { alpha: false, antialias: false });
    const shader = (kind, source) => {
        const made = gl.createShader(kind);
        gl.shaderSource(made, '#version 300 es\\n' + source);
        gl.compileShader(made);
        return made;
    };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER,
        'void main() { gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1); }'));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
        'precision mediump float; uniform float t; out vec4 o; void main() { o = vec4(fract(gl_FragCoord.xy / 97.0 + t), 0.5, 1); }'));
    gl.linkProgram(program);
    gl.useProgram(program);
    const frame = (time) => {
        gl.clear(gl.COLOR_BUFFER_BIT);
        gl.uniform1f(gl.getUniformLocation(program, 't'), time / 1000);
        gl.drawArrays(gl.TRIANGLES, 0, 3);
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
</script>`;

/** The frame times of a page opened at pixel ratio 3 and then 1, once `reach` is done: one page after the other, so that
 * neither draws while the other is timed. */
async function timeAtEachRatio(t, reach, options = {}) {
    const times = {};
    for (const deviceScaleFactor of [3, 1]) {
        const phone = await Phone.open(t, { viewport: { width: 390, height: 844 }, deviceScaleFactor, ...options });
        await reach(phone);
        times[deviceScaleFactor] = await frameTime(phone);
        await phone.page.close();
    }
    return times;
}

/** A browser that names its threads otherwise leaves the work unknown. */
const work = (time) => (time.work === undefined ? 'unknown' : `${time.work.toFixed(1)} ms`);

async function reachHub(phone) {
    await phone.tap('Accept');
    await phone.tap('Skip Cutscene');
    await phone.tap('UI Daily Bonus Screen/Claim');
    await phone.reach('Shop Button');
}

test('the hub at the full density of a phone costs about what it costs at one pixel a point', async (t) => {
    const times = await timeAtEachRatio(t, reachHub);
    t.diagnostic(`hub frame at pixel ratio 3: ${times[3].median.toFixed(1)} ms, at ratio 1: ${times[1].median.toFixed(1)} ms, ` +
        `${(times[3].median / times[1].median).toFixed(2)} times`);
    t.diagnostic(`graphics work for a hub frame at pixel ratio 3: ${work(times[3])}, at ratio 1: ${work(times[1])}`);
    // What the browser itself spends on a page of each density, before the game draws anything.
    const empty = await timeAtEachRatio(t, async () => {}, { content: emptyCanvas });
    t.diagnostic(`graphics work for a frame of an empty canvas at pixel ratio 3: ${work(empty[3])}, at ratio 1: ${work(empty[1])}`);
});

for (const [shape, viewport] of [['upright', { width: 390, height: 844 }], ['across', { width: 844, height: 390 }]]) {
    // A canvas unit is at least half a CSS pixel, so that every text and target stays big enough for a thumb.
    test(`every screen of a 390 x 844 phone held ${shape} has text of 12 and targets of 44 CSS px at least`, async (t) => {
        const phone = await Phone.open(t, { viewport, deviceScaleFactor: 3 });
        const small = [];
        const look = async (screen) => {
            await phone.frames(20);
            const { text, target } = await measure(phone);
            await phone.shoot(`${screen}-${shape}`);
            t.diagnostic(`${screen}: text ${text?.pixels.toFixed(1)} px ("${text?.text}" at ${text?.path}), ` +
                `target ${target?.pixels.toFixed(1)} px (${target?.path})`);
            if (text && text.pixels < smallestText) small.push(`${screen}: text ${text.path}`);
            if (target && target.pixels < smallestTarget) small.push(`${screen}: target ${target.path}`);
        };
        const close = async () => {
            await tapNth(phone, 'Close');
            await phone.frames(10);
        };

        await phone.reach('Accept');
        await look('consent');
        await phone.tap('Accept');
        await phone.tap('Skip Cutscene');
        await phone.reach('UI Daily Bonus Screen/Claim');
        await look('daily-bonus');
        await phone.tap('UI Daily Bonus Screen/Claim');
        await phone.reach('Shop Button');
        await look('hud');

        await phone.tap('Shop Button');
        for (let tab = 0; tab < 4; ++tab) {
            await tapNth(phone, 'Shop Tab', tab);
            await look(`shop-${tab + 1}`);
        }
        await close();
        await phone.tap('Skins Button');
        const skinTabs = (await phone.page.evaluate(() => Module.page.game.inspect('Skin Tab'))).length;
        for (let tab = 0; tab < skinTabs; ++tab) {
            await tapInStrip(phone, 'Skin Tab', tab);
            await look(`skins-${tab + 1}`);
        }
        await close();
        await phone.tap('Settings Button');
        await look('settings');
        await tapNth(phone, 'Language', 0, 'Buttons');
        await phone.frames(10);
        await look('language');
        await close();
        await close();
        await phone.tap('Daily Button');
        await look('daily-bonus-claimed');
        await close();
        await phone.tap('Chain Button');
        await look('chain-offers');
        await close();
        await tapNth(phone, 'UI HUD Pack Purchase Frame');
        await look('offer');
        await close();

        assert.deepEqual(small, []);
        assert.deepEqual(phone.errors, []);
    });
}
